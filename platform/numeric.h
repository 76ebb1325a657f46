#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace kv {

constexpr double RadiansPerDegree = std::numbers::pi / 180;
constexpr double DegreesPerRadian = 180 / std::numbers::pi;

/// Truncates toward zero like a cast, but is defined for every value: it saturates, and NaN gives 0.
inline int TruncToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value > Limits::min() && value < Limits::max())
        return static_cast<int>(value);
    if (std::isnan(value))
        return 0;
    return value > 0 ? Limits::max() : Limits::min();
}

} // namespace kv
