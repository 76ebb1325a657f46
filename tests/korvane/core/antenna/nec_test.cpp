#include "korvane/core/antenna/antenna.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "tests/korvane/core/antenna/refusals.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kv::test {
namespace {

using testing::Each;

constexpr std::string_view TableHeading = "      ---------- RADIATION PATTERNS -----------\n\n"
                                          "  THETA      PHI       VERTC    HORIZ    TOTAL       AXIAL\n"
                                          " DEGREES   DEGREES        DB       DB       DB       RATIO\n";

std::string Row(double theta, double phi, std::string_view gainDbi)
{
    return Format("%8.2f %9.2f   -999.99    -3.00 %8.*s      0.0000      0.00 LINEAR  5.3574E-02\r\n", theta, phi,
                  static_cast<int>(gainDbi.size()), gainDbi.data());
}

std::string Row(double theta, double phi, double gainDbi)
{
    return Row(theta, phi, Format("%.2f", gainDbi));
}

/// The horizon in steps of a quarter turn, all with the same gain.
std::string AllRound(double gainDbi)
{
    return Row(90, 0, gainDbi) + Row(90, 90, gainDbi) + Row(90, 180, gainDbi) + Row(90, 270, gainDbi);
}

std::string Table(const std::string& rows)
{
    return std::string(TableHeading) + rows + "\n  DATA CARD No:   4 EN   0     0     0     0\n";
}

std::string RunOfNec2c(std::string_view name)
{
    return ReadFile(fs::path(KV_NEC_RUNS) / name).value();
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

TEST(NecFile, FillsStepsOfUpToAQuarterTurnAndKeepsTheAntennasOwnNulls)
{
    // Angles are truncated and wrapped: 90.9 is the horizon, -90 is 270, and 360 is 0.
    const TAntenna antenna = Load(Table(Row(90.9, -90, 2) + Row(90, 360, 2) + Row(90, 90, -999.99) + Row(90, 180, -4) +
                                        Row(40, 20, 5) + Row(0, 0, -999.99)));
    EXPECT_EQ(antenna.Header.Gain, 5);
    EXPECT_EQ(antenna.Header.FrontToBack, 6);
    EXPECT_NEAR(antenna.H[0], std::pow(10, -3 / 20.0), 1e-6);
    EXPECT_NEAR(antenna.H[45], antenna.H[0] / 2, 1e-6);
    EXPECT_EQ(antenna.H[90], 0);
    EXPECT_NEAR(antenna.H[225], (antenna.H[180] + antenna.H[270]) / 2, 1e-6);
    EXPECT_NEAR(antenna.H[315], antenna.H[0], 1e-6);
    EXPECT_EQ(antenna.V[0], antenna.H[0]);
    EXPECT_EQ(antenna.V[270], 0);
    EXPECT_NEAR(antenna.V[315], antenna.H[0] / 2, 1e-6);
    EXPECT_EQ(antenna.V[180], 0) << "A gap of more than a quarter turn stays empty.";
}

TEST(NecFile, RefusesARunThatGivesNoHorizontalPattern)
{
    const std::string overGround = "The run gives no field along the horizon (theta 90°), as a run over ground does. "
                                   "Compute the pattern in free space.";
    const std::string needsCircle = "; a horizontal pattern needs the whole circle at theta 90°.";
    const std::string failedRun = "Every gain of the run is NEC's null (-999.99 dB), as when a run fails. See what NEC "
                                  "reported and run it again.";
    std::string sector;
    for (int phi = 0; phi <= 180; phi += 10)
        sector += Row(90, phi, 3);
    const std::pair<std::string, std::string> cases[] = {
        {RunOfNec2c("dipole_over_ground.out"), overGround},
        {Table(AllRound(-150) + Row(60, 0, 3)), overGround},
        {RunOfNec2c("monopole_cuts.out"), "The run gives the horizon at 2 azimuths, 0° and 180°" + needsCircle},
        {Table(Row(90, 0, 1) + Row(90, 45, 1) + Row(90, 90, 1)),
         "The run gives the horizon at 3 azimuths, 0°, 45° and 90°" + needsCircle},
        {Table(Row(90, 0, 7) + Row(45, 0, 2)), "The run gives the horizon at 1 azimuth, 0°" + needsCircle},
        {Table(sector), "The run gives the horizon at 19 azimuths, none between 180° and 0°" + needsCircle},
        {Table(Row(40, 20, 6)), "The run gives no horizon (theta 90°)" + needsCircle},
        {Table(AllRound(-999.99) + Row(0, 0, -999.99)), failedRun},
        {RunOfNec2c("unexcited_dipole.out"), failedRun},
    };
    ExpectRefusals("run.out", "Error loading ", cases);
}

TEST(NecFile, TakesAGainThatIsNoNumberForANullOfItsDirection)
{
    const auto withBack = [](std::string_view gain) {
        return Load(Table(Row(90, 0, -5) + Row(90, 90, -6) + Row(90, 180, gain) + Row(90, 270, -6)));
    };
    const TAntenna withNull = withBack("-999.99");
    ASSERT_EQ(withNull.Header.Gain, -5);
    ASSERT_EQ(withNull.H[180], 0);
    ASSERT_FLOAT_EQ(withNull.Header.FrontToBack, 994.99F);
    for (const std::string_view gain : {"-nan", "nan", "inf", "-inf", "1e39"}) {
        const TAntenna antenna = withBack(gain);
        EXPECT_EQ(antenna.Header.Gain, withNull.Header.Gain) << gain;
        EXPECT_EQ(antenna.Header.FrontToBack, withNull.Header.FrontToBack) << gain;
        EXPECT_EQ(antenna.H, withNull.H) << gain;
    }
}

TEST(NecFile, IsSavedAsAnAntennaFileThatReopensWhateverItsGains)
{
    const TempDir dir;
    TAntenna antenna = Load(Table(Row(90, 0, "3e38") + Row(90, 90, -5) + Row(90, 180, "-3e38") + Row(90, 270, -5)));
    antenna.SaveAntAs(dir / "saved.ant");
    const TAntenna saved(dir / "saved.ant");
    EXPECT_EQ(saved.Header.FrontToBack, std::numeric_limits<float>::max());
    EXPECT_EQ(saved.H, antenna.H);
}

TEST(NecFile, ALaterTableAddsToAnEarlierOneAndOverridesIt)
{
    const TAntenna antenna = Load(Table(AllRound(-5) + Row(90, 0, 30)) + Table(Row(90, 0, 10)));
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
        const TAntenna antenna = Load(block + Table(AllRound(1)));
        EXPECT_EQ(antenna.Header.FreqMin, frequencyMhz);
        EXPECT_EQ(antenna.Header.FreqMax, frequencyMhz);
    }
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

    // The input impedance at 1400 MHz comes first, then the pattern from 1200 to 1600 MHz.
    const TAntenna dipole = Load(RunOfNec2c("impedance_then_sweep.out"));
    EXPECT_EQ(dipole.Header.FreqMin, 1200);
    EXPECT_EQ(dipole.Header.FreqMax, 1200);
    EXPECT_FLOAT_EQ(dipole.Header.Gain, 2.02F);
}

TEST(NecFile, EndsATableAtTheCardEchoRightBehindIt)
{
    const std::string rows = std::string(TableHeading) + AllRound(-20) + Row(90, 0, -14.8) + Row(80, 0, -16);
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
