#include "models/link/terrain_profile.h"

#include "models/link/radio_link.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kv {
namespace {

// More than any profile has, and small enough to compute with.
constexpr int EndlessSampleCount = 1 << 30;

} // namespace

void TerrainProfile::Assign(std::span<const float> heights, const int* codes)
{
    heights_.assign(heights.begin(), std::ranges::find_if_not(heights, [](float h) { return std::isfinite(h); }));
    if (codes)
        codes_.assign(codes, codes + Size());
    else
        codes_.assign(Size(), 0);
    CorrectHeights();
    SumHeights();
}

void TerrainProfile::CorrectHeights()
{
    for (int k = static_cast<int>(bulge_.size()); k < Size(); ++k)
        bulge_.push_back(static_cast<float>(EarthBulge(Distance(k))));
    corrected_.resize(Size());
    std::transform(heights_.begin(), heights_.end(), bulge_.begin(), corrected_.begin(), std::minus());
}

void TerrainProfile::SumHeights()
{
    const int count = std::min(Size(), SamplesWithin(EHRange().High) + 1);
    sumsBefore_.resize(count + 1);
    for (int k = 0; k < count; ++k)
        sumsBefore_[k + 1] = sumsBefore_[k] + heights_[k];
}

int TerrainProfile::SamplesWithin(double distance) const
{
    return std::min(TruncToInt(distance / step_), EndlessSampleCount);
}

int TerrainProfile::SamplesToCover(double distance) const
{
    return std::min(TruncToInt(std::ceil(distance / step_)), EndlessSampleCount);
}

double TerrainProfile::MeanHeight(int first, int end) const
{
    return end > first ? (sumsBefore_[end] - sumsBefore_[first]) / (end - first) : heights_[0];
}

double TerrainProfile::MeanTerrainHeight(const EHRange& range) const
{
    return MeanHeight(SamplesWithin(range.Low), std::min(SamplesWithin(range.High), Size()));
}

double TerrainProfile::MeanTerrainHeightAt(const EHRange& range, int i) const
{
    return MeanHeight(SamplesWithin(range.Low), std::min(SamplesWithin(range.High), i) + 1);
}

} // namespace kv
