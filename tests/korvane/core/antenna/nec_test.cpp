#include "korvane/core/antenna/antenna.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kv::test {
namespace {

using testing::Each;

constexpr std::string_view TableHeading = "      ---------- RADIATION PATTERNS -----------\n\n"
                                          "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL\n"
                                          " DEGREES   DEGREES        DB       DB       DB       RATIO\n";

std::string Row(double theta, double phi, double gainDbi)
{
    return Format("%8.2f %9.2f   -999.99    -3.00 %8.2f      0.0000      0.00 LINEAR  5.3574E-02\r\n", theta, phi,
                  gainDbi);
}

std::string Table(const std::string& rows)
{
    return std::string(TableHeading) + rows + "\n  DATA CARD No:   4 EN   0     0     0     0\n";
}

TAntenna Load(std::string_view content)
{
    const TempDir dir;
    return TAntenna(dir.Write("run.out", content));
}

TEST(NecFile, ACoarseRunGivesTheWholePattern)
{
    // The field falls evenly from 1 ahead to 0.1 behind, and to a null at either pole.
    const auto azimuthField = [](int phi) { return 1 - 0.005 * std::min(phi, 360 - phi); };
    const auto elevationField = [](int theta) { return 1 - std::abs(theta - 90) / 90.0; };
    std::string rows;
    for (int phi = 0; phi < 360; phi += 5) {
        for (int theta = 0; theta <= 180; theta += 10)
            rows += Row(theta, phi, std::max(8 + 20 * std::log10(azimuthField(phi) * elevationField(theta)), -999.99));
    }
    const TAntenna antenna = Load(Table(rows));

    EXPECT_EQ(antenna.Header.Gain, 8);
    EXPECT_EQ(antenna.Header.FrontToBack, 20);
    for (int phi = 0; phi < 360; ++phi)
        ASSERT_NEAR(antenna.H[phi], azimuthField(phi), 1e-3) << phi;
    for (int theta = 0; theta < 360; ++theta)
        ASSERT_NEAR(antenna.V[(theta + 270) % 360], std::max(elevationField(theta), 0.0), 1e-3) << theta;
}

TEST(NecFile, DirectionsThatTheRunLeftOutStayZero)
{
    const TAntenna antenna = Load(Table(Row(90.9, -45, 2) + Row(90, 360, 2) + Row(90, 45, 2) + Row(40, 20, 2)));
    for (int phi = 0; phi < 360; ++phi)
        ASSERT_EQ(antenna.H[phi], phi <= 45 || phi >= 315 ? 1 : 0) << phi;
    EXPECT_EQ(antenna.V, AntennaPattern{1});
    EXPECT_EQ(antenna.Header.FrontToBack, 0);

    const TAntenna offBothPlanes = Load(Table(Row(40, 20, 6)));
    EXPECT_EQ(offBothPlanes.Header.Gain, 6);
    EXPECT_THAT(offBothPlanes.H, Each(0));
    EXPECT_THAT(offBothPlanes.V, Each(0));
}

TEST(NecFile, FillsAStepOfAQuarterTurnButNoWiderGap)
{
    const TAntenna antenna = Load(Table(Row(90, 0, 2) + Row(90, 90, 2) + Row(90, 181, 2)));
    EXPECT_EQ(antenna.H[45], 1);
    EXPECT_EQ(antenna.H[135], 0);
    EXPECT_EQ(antenna.H[270], 0);
}

TEST(NecFile, ALaterTableAddsToAnEarlierOneAndOverridesIt)
{
    const TAntenna antenna = Load(Table(Row(90, 0, 30) + Row(90, 180, -5)) + Table(Row(90, 0, 10)));
    EXPECT_EQ(antenna.Header.Gain, 10);
    EXPECT_EQ(antenna.Header.FrontToBack, 15);
}

TEST(NecFile, HasItsOwnFrequencyInEitherProgramsForm)
{
    const PolishLocale locale;
    const std::pair<std::string, float> cases[] = {
        {"  - - - FREQUENCY - - -\n\n   FREQUENCY= 2.9980E+02 MHZ\n", 299.8F},
        {"  --------- FREQUENCY --------\n   FREQUENCY : 4.3550E+02 MHz\n", 435.5F},
        {"  a comment with FREQUENCY= 7\n", 0},
    };
    for (const auto& [block, frequencyMhz] : cases) {
        const TAntenna antenna = Load(block + Table(Row(90, 0, 1)));
        EXPECT_EQ(antenna.Header.FreqMin, frequencyMhz);
        EXPECT_EQ(antenna.Header.FreqMax, frequencyMhz);
    }
}

std::string RunOfNec2c(std::string_view name)
{
    return ReadFile(fs::path(KV_NEC_RUNS) / name).value();
}

/// The text as a program that drops blank lines leaves it.
std::string WithoutBlankLines(std::string_view text)
{
    std::string squeezed;
    for (const std::string_view line : SplitLines(text)) {
        if (!Trim(line).empty())
            squeezed += std::string(line) + '\n';
    }
    return squeezed;
}

TEST(NecFile, ReadsTheRunsOfNec2c)
{
    // A whip of resistance wire: the same weak gain all round, a null toward either pole.
    const TAntenna whip = Load(RunOfNec2c("lossy_whip.out"));
    EXPECT_EQ(whip.Header.FreqMin, 150);
    EXPECT_FLOAT_EQ(whip.Header.Gain, -14.85F);
    EXPECT_THAT(whip.H, Each(1));
    EXPECT_EQ(whip.V[0], 1);
    EXPECT_EQ(whip.V[270], 0);

    // Swept over 140, 145 and 150 MHz. The beam is that of 140 MHz, where the reflector leaves 16.21 dB behind it.
    const TAntenna yagi = Load(RunOfNec2c("yagi_band.out"));
    EXPECT_EQ(yagi.Header.FreqMin, 140);
    EXPECT_FLOAT_EQ(yagi.Header.Gain, 7.83F);
    EXPECT_FLOAT_EQ(yagi.Header.FrontToBack, 16.21F);
    EXPECT_NEAR(yagi.H[180], std::pow(10, (-8.38 - 7.83) / 20), 1e-6);
}

TEST(NecFile, EndsATableAtTheCardEchoRightBehindIt)
{
    const std::string rows = std::string(TableHeading) + Row(90, 0, -14.8) + Row(90, 180, -20) + Row(80, 0, -16);
    for (const std::string_view echo :
         {"  DATA CARD No:   4 EN   0     0     0     0  0.00000E+00  0.00000E+00  0.00000E+00\n",
          " ***** DATA CARD NO.  22 EN   0  73     0     0  0.00000E+00  0.00000E+00  0.00000E+00\n",
          "                  - - - - - - FREQUENCY - - - - - -\n"}) {
        const TAntenna antenna = Load(rows + std::string(echo));
        EXPECT_FLOAT_EQ(antenna.Header.Gain, -14.8F) << echo;
        EXPECT_EQ(antenna.V[270], 0) << echo;
    }
    EXPECT_FLOAT_EQ(Load(WithoutBlankLines(RunOfNec2c("lossy_whip.out"))).Header.Gain, -14.85F);
    EXPECT_FLOAT_EQ(Load(WithoutBlankLines(RunOfNec2c("yagi_band.out"))).Header.Gain, 7.83F);
}

} // namespace
} // namespace kv::test
