#include "models/frame/terrain_options.h"

#include "platform/numeric.h"

#include <algorithm>
#include <cmath>

namespace kv {
namespace {

constexpr EHRange PerProfileRange;
constexpr EHRange PerSampleRange{.Low = 1000};

// The slope of a horizon that has no terrain in it: almost straight down.
constexpr float OpenSlope = -20;

double RxClearanceCorrection(float slope)
{
    return ClearanceAngleLoss(-std::atan(slope) * DegreesPerRadian);
}

} // namespace

TerrainOptions::TerrainOptions(Link& link, const TerrainProfile& profile, int options)
    : link_(link), profile_(profile), options_(options), firstScanned_(profile.SamplesWithin(CAB) + 1),
      clearanceSamples_(profile.SamplesToCover(CAMax) - 1), lastAveraged_(profile.SamplesWithin(PerSampleRange.High)),
      rxHorizon_(profile)
{
}

void TerrainOptions::AnalyseProfile()
{
    averagedUpTo_ = -1;
    if (Has(OptionProfileHeight))
        link_.Tx.ComputeEffectiveHeight(profile_.MeanTerrainHeight(PerProfileRange));
    if (Has(OptionReceiverTerrain) && Has(OptionKnifeEdge))
        txHorizon_.Scan(profile_, profile_.Size(), link_.Tx.Top(), OpenSlope);
}

float TerrainOptions::EffectiveHeight(int i)
{
    const int last = std::min(i, lastAveraged_);
    if (!Has(OptionProfileHeight) && last != averagedUpTo_) {
        link_.Tx.ComputeEffectiveHeight(profile_.MeanTerrainHeightAt(PerSampleRange, last));
        averagedUpTo_ = last;
    }
    return link_.Tx.Heff;
}

double TerrainOptions::ReceiverSideLoss(int i) const
{
    if (!Has(OptionReceiverTerrain))
        return 0;

    // The sample next to the receiver is no obstacle, and the distances to the others count from it.
    const int eye = i - 1;
    const float rxTop = profile_.Corrected()[i] + link_.Rx.Height;
    const int nearFirst = std::max(firstScanned_, eye - clearanceSamples_);
    const float nearSlope = rxHorizon_.Slope(eye, rxTop, nearFirst, eye, OpenSlope);

    if (Has(OptionKnifeEdge)) {
        if (const std::optional<KnifeEdge> edge = FindKnifeEdge(i, rxTop, nearFirst, nearSlope))
            return KnifeEdgeDiffraction(link_.Frequency, *edge);
    }
    return -RxClearanceCorrection(nearSlope);
}

// Unlike the clearance angle, the knife edge takes in the receiver's horizon at any distance.
std::optional<KnifeEdge> TerrainOptions::FindKnifeEdge(int i, float rxTop, int nearFirst, float nearSlope) const
{
    const float txSlope = txHorizon_.SlopeBefore(i - 2);
    const float rxSlope = rxHorizon_.Slope(i - 1, rxTop, firstScanned_, nearFirst, nearSlope);
    return CrossHorizons(link_.Frequency, profile_.Distance(i), link_.Tx.Top(), txSlope, rxTop, rxSlope);
}

} // namespace kv
