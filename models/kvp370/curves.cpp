#include "models/kvp370/curves.h"

#include "models/link/radio_link.h"

#include <algorithm>
#include <cmath>

namespace kv::p370 {
namespace {

constexpr double UhfStartMhz = 300;
constexpr double VhfCurveMhz = 100;
constexpr double UhfCurveMhz = 550;

// The radio horizon of the lowest curve's antenna.
constexpr double LowestCurveHorizonKm = 25;

} // namespace

std::optional<Curves> Curves::LoadCurveResources(double frequencyMhz, float timePercent)
{
    const double wholeMhz = std::trunc(frequencyMhz);
    const Band band = wholeMhz < UhfStartMhz ? Band::VHF : Band::UHF;
    const double bandTermDb = 20 * Log10(wholeMhz / (band == Band::VHF ? VhfCurveMhz : UhfCurveMhz));

    Curves curves;
    for (const CurvePoint& point : CurvePoints()) {
        if (static_cast<float>(point.TimePercent) != timePercent || point.FrequencyBand != band)
            continue;
        curves.distancesKm_.push_back(point.DistanceKm);
        for (std::size_t curve = 0; curve < CurveHeights.size(); ++curve)
            curves.fields_[curve].push_back(point.Fields[curve] - bandTermDb);
    }
    if (curves.distancesKm_.size() < 2)
        return std::nullopt;
    curves.lowestAtHorizon_ = curves.LowestCurveAt(LowestCurveHorizonKm);
    return curves;
}

Curves::Distance Curves::AtDistance(double km) const
{
    const Bracket bracket = FindBracket(distancesKm_, km);
    Distance distance{.LogKm = Log10(km)};
    for (std::size_t curve = 0; curve < CurveHeights.size(); ++curve)
        distance.Fields[curve] = bracket.Interpolate(fields_[curve]);
    return distance;
}

Curves::Height Curves::AtHeight(double metres) const
{
    if (metres >= CurveHeights.front())
        return {.AmongCurves = FindBracket(CurveHeights, metres)};
    const double horizonKm = 4.1 * std::sqrt(metres);
    return {
        .IsLow = true, .LogHorizonKm = Log10(horizonKm), .HorizonShiftDb = lowestAtHorizon_ - LowestCurveAt(horizonKm)};
}

double Curves::InterpolateCurves(const Height& height, const Distance& distance)
{
    if (!height.IsLow)
        return height.AmongCurves.Interpolate(distance.Fields);
    const double decadesBeyondHorizon = std::max(0.0, distance.LogKm - height.LogHorizonKm);
    return distance.Fields.front() + height.HorizonShiftDb - 26 * decadesBeyondHorizon;
}

double Curves::LowestCurveAt(double km) const
{
    return FindBracket(distancesKm_, km).Interpolate(fields_.front());
}

} // namespace kv::p370
