#include "models/link/diffraction.h"
#include "models/link/irregularity.h"
#include "models/link/radio_link.h"

#include <gtest/gtest.h>

#include <numeric>

namespace kv::test {
namespace {

TerrainProfile ProfileOf(const std::vector<float>& heights)
{
    TerrainProfile profile(100);
    profile.Assign(heights, nullptr);
    return profile;
}

/// Sample k is k + 7 metres high.
TerrainProfile Ramp(int count)
{
    std::vector<float> heights(count);
    std::iota(heights.begin(), heights.end(), 7.0F);
    return ProfileOf(heights);
}

TEST(RadioLink, TheBudgetOfAFreeSpacePathGivesTheFreeSpaceField)
{
    Transmitter tx({}, 6, 30, 1, 10);
    tx.SetLoss(2);
    const Receiver rx({}, 3, 2, 1, 0);
    EXPECT_NEAR(LinkBudget(tx, rx, 100), 40 + 6 - 2 + 3 - 100, 1e-9);

    FrequencyTerms frequency;
    EXPECT_NEAR(frequency.FresnelRadius(500, 500), 15.811, 0.001);
    frequency.SetFrequency(900e6);
    const double dbm = LinkBudget(Transmitter(30), Receiver(2), frequency.FreeSpaceLoss(1000));
    EXPECT_NEAR(frequency.PowerToField(dbm), 84.771, 0.001);
}

TEST(RadioLink, TheEffectiveHeightIsAtLeastAMetreAndFollowsANewHeight)
{
    Transmitter tx({0, 0, 200}, 0, 30, 1, 10);
    tx.ComputeEffectiveHeight(150);
    EXPECT_EQ(tx.Heff, 80);
    tx.ComputeEffectiveHeight(229.5);
    EXPECT_EQ(tx.Heff, 1);
    static_cast<Antenna&>(tx).SetHeight(25);
    EXPECT_EQ(tx.Heff, 25);
}

TEST(TerrainAnalysis, TheMeanTerrainTakesWhatTheProfileHasOfTheRange)
{
    EXPECT_EQ(Ramp(50).MeanTerrainHeight({}), 7 + 39.5);
    EXPECT_EQ(Ramp(20).MeanTerrainHeight({}), 7);
    EXPECT_EQ(Ramp(400).MeanTerrainHeightAt({.Low = 1000}, 12), 7 + 11);
    EXPECT_EQ(Ramp(400).MeanTerrainHeightAt({.Low = 1000}, 300), 7 + 80);
}

TEST(TerrainAnalysis, DeltaHLeavesOutATenthAtEitherEnd)
{
    // Of the 400 samples from 10 to 50 km, 37 lie below the lower level and as many above the upper one. In exact
    // tenths the levels would stop 36.1 m in; in single precision 360 steps already take them past the 37th height.
    const TerrainProfile ramp = Ramp(700);
    EXPECT_NEAR(TerrainIrregularity(ramp), 399 - 2 * 36, 0.01);
    EXPECT_EQ(TerrainIrregularity(ProfileOf(std::vector<float>(700, 50))), 0);
    EXPECT_EQ(TerrainIrregularity(Ramp(108)), 0) << "too few samples";

    // Where a tenth no longer shows in single precision the levels still arrive.
    std::vector<float> towering(700);
    for (int k = 0; k < 700; ++k)
        towering[k] = 4e6F + 8 * k;
    EXPECT_NEAR(TerrainIrregularity(ProfileOf(towering)), 8 * (399 - 2 * 36), 1);

    TerrainIrregularityHistogram histogram(ramp);
    EXPECT_EQ(histogram.At(300), 89 - 9);
    EXPECT_EQ(histogram.At(25), 22 - 2);
}

TEST(TerrainAnalysis, EveryPieceOfTheDiffractionCurvesHasItsValue)
{
    for (const auto& [x, loss] :
         {std::pair(2.0, 0.0), {0.5, 1.83}, {0.0, 6.02}, {-0.5, 10.02}, {-2.0, 19.43}, {-4.5, 26.02}})
        EXPECT_NEAR(KnifeEdgeApproximation(x), loss, 0.01) << x;
    for (const auto& [degrees, gain] :
         {std::pair(-3.0, -16.99), {-2.0, -14.67}, {-0.75, -8.0}, {-0.25, -2.0}, {0.5, 12.5}, {1.0, 20.0}})
        EXPECT_NEAR(ClearanceAngleLoss(degrees), gain, 0.001) << degrees;
}

} // namespace
} // namespace kv::test
