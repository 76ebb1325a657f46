#pragma once

#include "korvane/core/common/geometry.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv {

/// Pixels are limited to this distance from the origin, which leaves room to compute with them.
constexpr int FarthestPixel = 1 << 24;

/// Truncated toward zero and limited to FarthestPixel.
inline int LimitedPixels(double pixels)
{
    return std::clamp(TruncToInt(pixels), -FarthestPixel, FarthestPixel);
}

/// Nothing for a position that is not a number.
inline std::optional<ScreenPoint> PixelAt(double x, double y)
{
    if (std::isnan(x) || std::isnan(y))
        return std::nullopt;
    return ScreenPoint{LimitedPixels(x), LimitedPixels(y)};
}

} // namespace kv
