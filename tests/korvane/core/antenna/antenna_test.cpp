#include "korvane/core/antenna/antenna.h"
#include "korvane/core/antenna/catalogue.h"
#include "platform/binary.h"
#include "platform/numeric.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

using testing::Each;
using testing::ElementsAre;

TAntenna Named(std::string_view type, std::string_view manufacturer, std::string_view model, float gainDbi)
{
    TAntenna antenna;
    SetFieldText(antenna.Header.Type, type);
    SetFieldText(antenna.Header.Manufacturer, manufacturer);
    SetFieldText(antenna.Header.Model, model);
    antenna.Header.Gain = gainDbi;
    return antenna;
}

TAntenna Isotropic(float gainDbi)
{
    TAntenna antenna = Named("Omnidirectional", "", "", gainDbi);
    antenna.H.fill(1);
    return antenna;
}

TEST(Antenna, IsDescribedByItsMakerOrElseItsType)
{
    EXPECT_EQ(Named("Panel", "Kathrein", "PANEL-A", 17.15F).Description(), "Kathrein PANEL-A (17.1 dBi)");
    EXPECT_EQ(Named("Panel", "Kathrein", "", 9).Description(), "Kathrein (9.0 dBi)");
    EXPECT_EQ(Named("Yagi", "", "Y-3", -1.5).Description(), "Yagi (-1.5 dBi)");
}

TEST(Antenna, GivesTheGainOfTheNearestDegree)
{
    TAntenna antenna = Named("Panel", "", "", 10);
    antenna.H[0] = 1;
    antenna.H[1] = 0.1F;
    antenna.H[2] = 1e-10F;
    antenna.H[359] = 0.01F;

    const std::pair<double, float> cases[] = {{0.4, 10},  {0.6, -10},  {-0.4, 10}, {-0.6, -30}, {359.6, 10},
                                              {721, -10}, {-719, -10}, {2, -200},  {180, -200}};
    for (const auto& [degrees, gainDbi] : cases)
        EXPECT_NEAR(antenna.GainAt(static_cast<float>(degrees * RadiansPerDegree)), gainDbi, 1e-4) << degrees;

    // An azimuth from a damaged project neither hangs nor reads beside the pattern.
    for (const float azimuth : {1e30F, -1e30F, NAN})
        EXPECT_LE(antenna.GainAt(azimuth), 10);
}

TEST(MastArray, TwoAntennasHalfAWaveApartRadiateAlongOrAcrossTheirLine)
{
    const std::array<float, 2> opposite{0, 180};
    const std::array<float, 2> zeros{};
    TAntenna antenna = Isotropic(3);

    antenna.SetMastArray(2, 300, 0.25, opposite, zeros, zeros);
    EXPECT_NEAR(AntennaMaxGain(antenna), 9.0206, 1e-3);
    EXPECT_NEAR(antenna.PatternValue(0, true), 0, 1e-6);
    EXPECT_NEAR(antenna.PatternValue(60, true), std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(antenna.PatternValue(90, true), 1, 1e-6);
    EXPECT_EQ(antenna.PatternValue(0, false), 1);

    antenna.SetMastArray(2, 300, 0.25, opposite, zeros, std::array{0.0F, std::numbers::pi_v<float>});
    EXPECT_NEAR(antenna.PatternValue(0, true), 1, 1e-6);
    EXPECT_NEAR(antenna.PatternValue(90, true), 0, 1e-6);

    antenna.SetMastArray(0, 300, 0, {}, {}, {});
    EXPECT_EQ(antenna.Count, 2);
    antenna.SetMastArray(1, 300, 0, {}, {}, {});
    EXPECT_EQ(AntennaMaxGain(antenna), 3);
    EXPECT_EQ(antenna.PatternValue(90, true), 1);
}

TEST(MastArray, PhasesEachAntennaByItsMountingAngle)
{
    // A quarter wave from the mast at 0 and 90 degrees: in step toward 135 degrees, 0.35 periods apart toward 45.
    TAntenna antenna = Isotropic(0);
    const std::array<float, 2> zeros{};
    antenna.SetMastArray(2, 300, 0.25, std::array{0.0F, 90.0F}, zeros, zeros);
    EXPECT_NEAR(antenna.PatternValue(135, true), 1, 1e-6);
    EXPECT_NEAR(antenna.PatternValue(315, true), 1, 1e-6);
    EXPECT_NEAR(antenna.PatternValue(45, true), std::cos(std::numbers::pi * std::numbers::sqrt2 / 4), 1e-6);
}

TEST(MastArray, TurnsEachPatternByItsMountingAngleAndRotation)
{
    TAntenna antenna;
    antenna.H[29] = 1;
    antenna.SetMastArray(2, 450, 0, std::array{300.0F, 0.0F}, std::array{90.0F, -100.0F}, std::array{0.0F, 0.0F});

    AntennaPattern expected{};
    expected[359] = expected[129] = 1;
    EXPECT_EQ(antenna.C, expected);
}

TEST(MastArray, ThatCancelsItselfHasNoGain)
{
    TAntenna antenna;
    antenna.SetMastArray(3, 450, 1, {}, {}, {});
    EXPECT_THAT(antenna.C, Each(0));
    EXPECT_EQ(AntennaMaxGain(antenna), -200);
}

TEST(AntennaCatalogue, KnowsTheAntFilesOfAFolderByTheirDescriptions)
{
    const TempDir dir;
    Isotropic(5).SaveAntAs(dir / "a.ANT");
    TAntenna yagi = Isotropic(12);
    SetFieldText(yagi.Header.Type, "Yagi");
    yagi.SaveAntAs(dir / "b.ant");
    Isotropic(5).SaveAntAs(dir / "c.ant");
    dir.Write("d.msi", "NAME D\n");
    fs::create_directory(dir / "e.ant");
    // Another program's pattern, in dB one a line, under the same extension.
    dir.Write("f.ant", "0.0\n-0.1\n-0.3\n-0.5\n-0.8\n-1.2\n");

    EXPECT_THAT(FillAntennaList(dir.Path()),
                ElementsAre("Omnidirectional (5.0 dBi)", "Yagi (12.0 dBi)", "Omnidirectional (5.0 dBi)"));
    EXPECT_EQ(FindAntennaFileByDescription(dir.Path(), "Omnidirectional (5.0 dBi)"), "a.ANT");
    EXPECT_EQ(FindAntennaFileByDescription(dir.Path(), "Yagi (12.0 dBi)"), "b.ant");
    EXPECT_EQ(FindAntennaFileByDescription(dir.Path(), "yagi (12.0 dBi)"), "");

    EXPECT_EQ(GetAntennaDescription(dir / "b.ant"), "Yagi (12.0 dBi)");
    EXPECT_EQ(GetAntennaDescription(dir / "e.ant"), "Unassigned");
    EXPECT_EQ(GetAntennaDescription(dir / "f.ant"), "Unassigned");
    EXPECT_EQ(GetAntennaDescription(""), "Unassigned");
    EXPECT_THAT(FillAntennaList(dir / "missing"), ElementsAre());
}

} // namespace
} // namespace kv::test
