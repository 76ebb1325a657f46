#include "models/kvp1546/corrections.h"

#include "maplib/kvmaps.h"
#include "platform/numeric.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv::p1546 {
namespace {

constexpr double LowestClearanceDegrees = -0.8;
constexpr double HighestClearanceDegrees = 40;
const auto LowestClearanceTangent = static_cast<float>(std::tan(LowestClearanceDegrees / DegreesPerRadian));
const auto HighestClearanceTangent = static_cast<float>(std::tan(HighestClearanceDegrees / DegreesPerRadian));

// In metres: from the receiver to the clutter in front of it, and the width of the street.
constexpr double ClutterDistance = 15;
constexpr double StreetWidth = 27;

/// The negative of the Recommendation's J(v) = 6.9 + 20 log(sqrt((v - 0.1)^2 + 1) + v - 0.1). Single precision is
/// quicker, and good to 0.001 dB for the least v that occurs, -3.
Correction KnifeEdgeGain(double v)
{
    const auto shifted = static_cast<float>(v - 0.1);
    return {.Db = -6.9, .Ratio = std::sqrt(shifted * shifted + 1) + shifted};
}

double ClutterHeight(int areaClass)
{
    if (areaClass == UrbanHigh)
        return 30;
    return areaClass == UrbanLow ? 20 : 10;
}

} // namespace

double Correction::Decibels() const
{
    return Db - 20 * std::numbers::log10e * std::log(Ratio);
}

Corrections::Corrections(const FrequencyTerms& frequency, double rxHeight)
    : rxHeight_(rxHeight), rootMhz_(std::sqrt(frequency.Mhz())),
      referenceLoss_(-KnifeEdgeGain(0.036 * rootMhz_).Decibels()), gainPerDecade_(3.2 + 6.2 * frequency.LogMhz()),
      lowestClearance_(CorrectionAtDegrees(LowestClearanceDegrees)),
      highestClearance_(CorrectionAtDegrees(HighestClearanceDegrees))
{
}

// The angle is atan(horizon) - atan(sight). While it lies within a right angle either way, its tangent is
// (horizon - sight) / (1 + horizon * sight); beyond that it is clamped in any case, and so is every angle whose
// tangent lies beyond the clamped range. Those need no arc tangent.
Correction Corrections::ClearanceAngleCorrection(float horizon, float sight) const
{
    const float rise = horizon - sight;
    const float across = 1 + horizon * sight;
    if (across <= 0)
        return rise > 0 ? highestClearance_ : lowestClearance_;
    const float tangent = rise / across;
    if (tangent <= LowestClearanceTangent)
        return lowestClearance_;
    if (tangent >= HighestClearanceTangent)
        return highestClearance_;
    return CorrectionAtDegrees(std::atan(tangent) * DegreesPerRadian);
}

Correction Corrections::CorrectionAtDegrees(double degrees) const
{
    return Correction{.Db = referenceLoss_} + KnifeEdgeGain(0.065 * degrees * rootMhz_);
}

double Corrections::ClutterLean(double distance)
{
    return ClutterDistance / (distance - ClutterDistance);
}

Correction Corrections::ReceiverHeightCorrection(double clutterLean, double txHeight, int areaClass) const
{
    // A ray that comes down steeply meets the clutter as if that were lower: at (d * clutter - 15 * txHeight) / (d -
    // 15).
    const double clutterHeight =
        std::max(1.0, ClutterHeight(areaClass) - clutterLean * (txHeight - ClutterHeight(areaClass)));
    if (areaClass == OpenArea || rxHeight_ >= clutterHeight)
        return {.Db = gainPerDecade_ * Log10(rxHeight_ / clutterHeight)};

    const double depth = clutterHeight - rxHeight_;
    const double clutterDegrees = std::atan(static_cast<float>(depth / StreetWidth)) * DegreesPerRadian;
    return Correction{.Db = 6.03} + KnifeEdgeGain(0.0108 * rootMhz_ * std::sqrt(depth * clutterDegrees));
}

} // namespace kv::p1546
