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

// In metres: from the receiver to the clutter in front of it, and the width of the street.
constexpr double ClutterDistance = 15;
constexpr double StreetWidth = 27;

/// The Recommendation's J(v). Single precision is quicker, and good to 0.001 dB for the least v that occurs, -3.
double KnifeEdgeLoss(double v)
{
    const auto shifted = static_cast<float>(v - 0.1);
    return 6.9 + 20 * std::numbers::log10e * std::log(std::sqrt(shifted * shifted + 1) + shifted);
}

double ClutterHeight(int areaClass)
{
    if (areaClass == UrbanHigh)
        return 30;
    return areaClass == UrbanLow ? 20 : 10;
}

} // namespace

Corrections::Corrections(const FrequencyTerms& frequency, double rxHeight)
    : rxHeight_(rxHeight), rootMhz_(std::sqrt(frequency.Mhz())), referenceLoss_(KnifeEdgeLoss(0.036 * rootMhz_)),
      gainPerDecade_(3.2 + 6.2 * frequency.LogMhz())
{
}

double Corrections::ClearanceAngleCorrection(double radians) const
{
    const double degrees = std::clamp(radians * DegreesPerRadian, LowestClearanceDegrees, HighestClearanceDegrees);
    return referenceLoss_ - KnifeEdgeLoss(0.065 * degrees * rootMhz_);
}

double Corrections::ReceiverHeightCorrection(double distance, double txHeight, int areaClass) const
{
    // A ray that comes down steeply meets the clutter as if that were lower.
    const double clutterHeight = std::max(1.0, (distance * ClutterHeight(areaClass) - ClutterDistance * txHeight) /
                                                   (distance - ClutterDistance));
    if (areaClass == OpenArea || rxHeight_ >= clutterHeight)
        return gainPerDecade_ * Log10(rxHeight_ / clutterHeight);

    const double depth = clutterHeight - rxHeight_;
    const double clutterDegrees = std::atan(static_cast<float>(depth / StreetWidth)) * DegreesPerRadian;
    return 6.03 - KnifeEdgeLoss(0.0108 * rootMhz_ * std::sqrt(depth * clutterDegrees));
}

} // namespace kv::p1546
