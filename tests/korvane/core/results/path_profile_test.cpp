#include "korvane/core/results/path_profile.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

TEST(PathProfile, RaisesTheTerrainByTheBulgeAndLeavesRoomForTheFresnelZone)
{
    // 101 samples 100 m apart at 450 MHz: a bulge of 1.47 m in the middle and a headroom of 58 m.
    PathProfile profile{.FrequencyMhz = 450, .NoData = -9999};
    profile.SetTerrain({100, std::vector<float>(101, 250)});
    EXPECT_EQ(profile.Bulge.front(), 0);
    EXPECT_EQ(profile.Bulge.back(), 0);
    EXPECT_NEAR(profile.Bulge[50], 1.4717, 1e-4);
    EXPECT_EQ(profile.HeightAxis.Min, 200);
    EXPECT_EQ(profile.HeightAxis.Max, 400);

    // Without headroom and bulge a flat profile gets half a hundred above it; a sample without data counts for nothing.
    profile.SetTerrain({0, {300, -9999}});
    EXPECT_EQ(profile.HeightAxis.Min, 300);
    EXPECT_EQ(profile.HeightAxis.Max, 350);
}

} // namespace
} // namespace kv::test
