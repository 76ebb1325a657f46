#include "models/link/irregularity.h"

#include "models/link/radio_link.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv {
namespace {

constexpr double IDHLow = 10 * MetresPerKm;
constexpr double IDHHigh = 50 * MetresPerKm;
constexpr double ODHLen = 10 * MetresPerKm;
constexpr double LevelsPerMetre = 10;

/// The first level, rising in steps from the lowest height, that has more than an eleventh of the heights below it.
/// Nothing when that is a single height.
std::optional<double> LowerDecile(std::vector<double>& heights)
{
    const auto decisive = heights.begin() + std::ssize(heights) / 11;
    std::ranges::nth_element(heights, decisive);
    const double lowest = *std::min_element(heights.begin(), decisive + 1);
    const double level = lowest + (std::floor((*decisive - lowest) * LevelsPerMetre) + 1) / LevelsPerMetre;
    if (std::ranges::count_if(heights, [level](double h) { return h < level; }) < 2)
        return std::nullopt;
    return level;
}

} // namespace

double TerrainIrregularity(const TerrainProfile& profile)
{
    const int low = profile.SamplesWithin(IDHLow);
    const int first = low < profile.Size() ? low : 0;
    const int end = std::min(profile.SamplesWithin(IDHHigh), profile.Size() - 1);
    if (end <= first)
        return 0;

    std::vector<double> heights(profile.Heights().begin() + first, profile.Heights().begin() + end);
    const std::optional<double> lower = LowerDecile(heights);
    for (double& height : heights)
        height = -height;
    const std::optional<double> negatedUpper = LowerDecile(heights);
    return lower && negatedUpper ? std::max(0.0, -*negatedUpper - *lower) : 0;
}

void TerrainIrregularityHistogram::Reset()
{
    sorted_.clear();
    sorted_.reserve(std::min(profile_.SamplesWithin(ODHLen), profile_.Size()));
    end_ = 0;
}

double TerrainIrregularityHistogram::At(int i)
{
    const int length = std::min(profile_.SamplesWithin(ODHLen), i);
    if (length == 0)
        return 0;
    if (i < end_ || i - end_ > length) {
        sorted_.clear();
        end_ = i - length;
    }
    while (end_ < i)
        Advance(length);

    const auto reaching = [&](std::size_t tenths) { return sorted_[(tenths * sorted_.size() + 9) / 10 - 1]; };
    return static_cast<double>(reaching(9)) - reaching(1);
}

int TerrainIrregularityHistogram::WholeMetres(int k) const
{
    return TruncToInt(profile_.Heights()[k]);
}

void TerrainIrregularityHistogram::Advance(int length)
{
    if (std::ssize(sorted_) == length)
        sorted_.erase(std::ranges::lower_bound(sorted_, WholeMetres(end_ - length)));
    const int height = WholeMetres(end_++);
    sorted_.insert(std::ranges::upper_bound(sorted_, height), height);
}

} // namespace kv
