#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

// The inner loop of the terrain scans. A compiler may not reorder the search for a maximum of reals, so it never
// vectorises one by itself.
namespace kv {

constexpr int LaneCount = 4;
using Lanes = float __attribute__((vector_size(LaneCount * sizeof(float))));

inline Lanes LoadLanes(const float* values)
{
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

inline Lanes LargerLanes(Lanes a, Lanes b)
{
    return a > b ? a : b;
}

/// The largest of `least` and of term(columns[k]...) for 0 <= k < count. The term is called with floats or with Lanes.
template <class Term, class... Floats>
float MaxOfTerms(int count, float least, Term term, const Floats*... columns)
{
    if (count < LaneCount) {
        for (int k = 0; k < count; ++k)
            least = std::max(least, term(columns[k]...));
        return least;
    }
    const auto at = [&](int k) { return term(LoadLanes(columns + k)...); };
    const auto pairAt = [&](int k) { return LargerLanes(at(k), at(k + LaneCount)); };

    // The last lanes come first, and may overlap the others: a term that is seen twice does no harm.
    Lanes best = at(count - LaneCount);
    int k = 0;
    for (; k + 4 * LaneCount <= count; k += 4 * LaneCount)
        best = LargerLanes(best, LargerLanes(pairAt(k), pairAt(k + 2 * LaneCount)));
    for (; k + LaneCount < count; k += LaneCount)
        best = LargerLanes(best, at(k));
    return std::max({least, best[0], best[1], best[2], best[3]});
}

/// A function of the distance in samples, stored from far to near. A scan along a profile toward some sample thus reads
/// both the profile and this table forward.
class CountdownTable {
public:
    CountdownTable() = default;

    template <class Function>
    CountdownTable(int farthest, Function function)
    {
        values_.reserve(farthest);
        for (int distance = farthest; distance > 0; --distance)
            values_.push_back(static_cast<float>(function(distance)));
    }

    /// The values for `distance`, `distance` - 1, ... 1.
    const float* From(int distance) const { return values_.data() + (values_.size() - distance); }

private:
    std::vector<float> values_;
};

} // namespace kv
