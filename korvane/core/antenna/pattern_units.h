#pragma once

#include "platform/numeric.h"

#include <cmath>

namespace kv {

constexpr int FullCircleDegrees = 360;

/// The pattern index of an angle in degrees: truncated toward zero, then brought into 0..359.
inline int WrapDegree(double degrees)
{
    const int rest = TruncToInt(degrees) % FullCircleDegrees;
    return rest < 0 ? rest + FullCircleDegrees : rest;
}

/// The pattern value of a direction that lies `attenuationDb` below the maximum.
inline float RelativeField(double attenuationDb)
{
    return static_cast<float>(std::pow(10.0, -attenuationDb * 0.05));
}

} // namespace kv
