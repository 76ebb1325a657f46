#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace kv {

/// A place on an axis: the interval from point Index to the next, and the fraction of the way along it.
struct Bracket {
    std::size_t Index = 0;
    double Weight = 0;

    /// The linear interpolation in a table that has one value for each point of the axis.
    template <class Table>
    double Interpolate(const Table& values) const
    {
        return values[Index] + (values[Index + 1] - values[Index]) * Weight;
    }
};

/// Finds `x` on an ascending axis of two points or more. Beyond either end, the outermost interval extrapolates.
inline Bracket FindBracket(std::span<const double> axis, double x)
{
    const auto upper = std::upper_bound(axis.begin() + 1, axis.end() - 1, x);
    const auto lower = upper - 1;
    return {static_cast<std::size_t>(lower - axis.begin()), (x - *lower) / (*upper - *lower)};
}

} // namespace kv
