#include "coordplug/kv1942/gk.h"

#include "coordplug/common/krasovsky.h"
#include "platform/numeric.h"

#include <algorithm>

namespace kv {
namespace {

using namespace krasovsky;

constexpr int WesternZone = 3;
constexpr int EasternZone = 4;
constexpr double ZoneWidth = 6 * RadiansPerDegree;

// An easting begins with the number of its zone.
constexpr double EastingPerZoneM = 1'000'000;

// The limits are floats like the positions: the float nearest to 24° lies a little east of it, and must count as 24°.
constexpr auto WesternLimit = static_cast<float>((WesternZone - 1) * ZoneWidth);
constexpr auto ZoneBorder = static_cast<float>(WesternZone * ZoneWidth);
constexpr auto EasternLimit = static_cast<float>(EasternZone * ZoneWidth);
constexpr auto NorthPole = static_cast<float>(90 * RadiansPerDegree);

double Sqr(double x)
{
    return x * x;
}

} // namespace

double TElips::M(double latitude)
{
    return N(latitude) * (1 - EccentricitySquared) / (1 - EccentricitySquared * Sqr(std::sin(latitude)));
}

double TElips::N(double latitude)
{
    return SemiMajorAxisM / std::sqrt(1 - EccentricitySquared * Sqr(std::sin(latitude)));
}

const TElips::Zone& TElips::L0Y0(int number)
{
    return zone_.emplace(Zone{(number - 0.5) * ZoneWidth, (number + 0.5) * EastingPerZoneM});
}

TCoords TElips::LL_GK(TCoords geographic)
{
    const double latitude = geographic.y;
    const double longitude = geographic.x;
    const bool covered =
        latitude >= 0 && latitude <= NorthPole && longitude >= WesternLimit && longitude <= EasternLimit;
    if (!tables_ || !covered)
        return {0, 0};
    const Zone& zone = L0Y0(longitude < ZoneBorder ? WesternZone : EasternZone);

    const double t = std::tan(latitude);
    const double t2 = Sqr(t);
    const double eta2 = SecondEccentricitySquared * Sqr(std::cos(latitude));
    const double u = (longitude - zone.L0) * std::cos(latitude);
    const double u2 = Sqr(u);
    const double north = 1 + u2 / 12 * (5 - t2 + 9 * eta2 + 4 * Sqr(eta2)) + Sqr(u2) / 360 * (61 - 58 * t2 + Sqr(t2));
    const double east =
        1 + u2 / 6 * (1 - t2 + eta2) + Sqr(u2) / 120 * (5 - 18 * t2 + Sqr(t2) + 14 * eta2 - 58 * t2 * eta2);
    const double radius = N(latitude);
    return {static_cast<float>(zone.Y0 + radius * u * east),
            static_cast<float>(tables_->S(latitude) + radius * t * u2 / 2 * north)};
}

TCoords TElips::GK_LL(TCoords position)
{
    if (!tables_)
        return {0, 0};
    const int number = TruncToInt(position.x / EastingPerZoneM);
    const int nearest = std::clamp(number, WesternZone, EasternZone);
    const Zone& zone = number == nearest || !zone_ ? L0Y0(nearest) : *zone_;

    const double footpoint = tables_->B(position.y);
    const double t = std::tan(footpoint);
    const double t2 = Sqr(t);
    const double eta2 = SecondEccentricitySquared * Sqr(std::cos(footpoint));
    const double y = position.x - zone.Y0;
    const double v = y / N(footpoint);
    const double v2 = Sqr(v);
    const double south =
        1 - v2 / 12 * (5 + 3 * t2 + eta2 - 9 * t2 * eta2) + Sqr(v2) / 360 * (61 + 90 * t2 + 45 * Sqr(t2));
    const double east =
        1 - v2 / 6 * (1 + 2 * t2 + eta2) + Sqr(v2) / 120 * (5 + 28 * t2 + 24 * Sqr(t2) + 6 * eta2 + 8 * t2 * eta2);
    return {static_cast<float>(zone.L0 + v / std::cos(footpoint) * east),
            static_cast<float>(footpoint - t * y * v / (2 * M(footpoint)) * south)};
}

} // namespace kv
