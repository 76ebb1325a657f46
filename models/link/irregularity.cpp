#include "models/link/irregularity.h"

#include "models/link/radio_link.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kv {
namespace {

constexpr double IDHLow = 10 * MetresPerKm;
constexpr double IDHHigh = 50 * MetresPerKm;
constexpr double ODHLen = 10 * MetresPerKm;
constexpr double LevelStep = 0.1;

// The level is stepped in single precision, and each step rounds: after k steps it is not the extreme plus k tenths,
// and where a height stands just at such a tenth, the rounding decides at which step the level passes it.

/// The level `next`, one step up from `level`, carried on by as many further steps as stay below `height` and within
/// the binade. Within a binade, from 2 m on and short of its end by 1 m, every step adds the same: the level is a whole
/// multiple of the binade's spacing, so how a step rounds depends on the step alone. Every level up to 40 km above or
/// below the sea was tried.
float StepsBefore(float level, float next, float height)
{
    int exponent = 0;
    int nextExponent = 0;
    std::frexp(level, &exponent);
    std::frexp(next, &nextExponent);
    if (exponent != nextExponent || std::abs(level) < 2)
        return next;
    const double increment = next - level;
    const double binadeEnd = next > 0 ? std::ldexp(1.0, exponent) - 1 : -std::ldexp(1.0, exponent - 1) - 1;
    const double steps = std::floor((std::min<double>(binadeEnd, height) - next) / increment) - 1;
    return steps > 0 ? static_cast<float>(next + steps * increment) : next;
}

/// The first level above `height` on the way up from `level` in steps, of which there is at least one.
float RiseAbove(float level, float height)
{
    do {
        const auto next = static_cast<float>(level + LevelStep);
        if (next == level) // So high that a step no longer shows.
            return std::nextafter(height, std::numeric_limits<float>::infinity());
        level = next > height ? next : StepsBefore(level, next, height);
    } while (!(level > height));
    return level;
}

/// The first level below `height` on the way down from `level` in steps: rounding is symmetric.
float FallBelow(float level, float height)
{
    return -RiseAbove(-level, -height);
}

} // namespace

double TerrainIrregularity(const TerrainProfile& profile)
{
    const int low = profile.SamplesWithin(IDHLow);
    const int first = low < profile.Size() ? low : 0;
    const int end = std::min(profile.SamplesWithin(IDHHigh), profile.Size() - 1);
    if (end <= first)
        return 0;

    // A level stops at the first step that leaves more than an eleventh of the heights beyond it, that is, once it has
    // passed the height that comes `beyond` places from the extreme; and there must be two heights beyond it.
    std::vector<float> heights(profile.Heights().begin() + first, profile.Heights().begin() + end);
    const auto count = std::ssize(heights);
    const auto beyond = count / 11;
    const auto [lowest, highest] = std::ranges::minmax(heights);

    std::ranges::nth_element(heights, heights.begin() + beyond);
    const float lower = RiseAbove(lowest, heights[beyond]);
    if (std::ranges::count_if(heights, [lower](float h) { return h < lower; }) < 2)
        return 0;

    std::ranges::nth_element(heights, heights.end() - 1 - beyond);
    const float upper = FallBelow(highest, heights[count - 1 - beyond]);
    if (std::ranges::count_if(heights, [upper](float h) { return h > upper; }) < 2)
        return 0;
    return std::max(0.0F, upper - lower);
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
