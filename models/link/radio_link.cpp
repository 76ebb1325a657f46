#include "models/link/radio_link.h"

#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double SpeedOfLight = 3e8;
constexpr double EffectiveEarthRadius = 8500 * MetresPerKm;
constexpr double WattsToMilliwattsDb = 30;
constexpr double VoltsToMicrovoltsDb = 120;

} // namespace

double ToDecibels(double x)
{
    return 10 * std::log10(x);
}

double WattsToDbm(double watts)
{
    return ToDecibels(watts) + WattsToMilliwattsDb;
}

double FreeSpaceField(double watts, double distance)
{
    return 2 * ToDecibels(std::sqrt(30 * watts) / distance) + VoltsToMicrovoltsDb;
}

double LinkBudget(const Transmitter& tx, const Receiver& rx, double lossDb)
{
    return WattsToDbm(tx.Power) + tx.Gain - tx.Loss + rx.Gain - rx.Loss - lossDb;
}

double EarthBulge(double distance)
{
    return (1 - std::cos(distance / EffectiveEarthRadius)) * EffectiveEarthRadius;
}

void FrequencyTerms::SetFrequency(double hertz)
{
    mhz_ = hertz / 1e6;
    logMhz_ = std::log10(mhz_);
    wavelength_ = SpeedOfLight / hertz;

    // An isotropic antenna that receives P watts stands in a field of (pi / wavelength) * sqrt(480 P) volts per metre.
    powerToFieldDb_ =
        2 * ToDecibels(std::numbers::pi / wavelength_) + ToDecibels(480) + VoltsToMicrovoltsDb - WattsToMilliwattsDb;
}

double FrequencyTerms::FreeSpaceLoss(double distance) const
{
    return 2 * ToDecibels(4 * std::numbers::pi * distance / wavelength_);
}

double FrequencyTerms::FresnelRadius(double d1, double d2) const
{
    return std::sqrt(wavelength_ * d1 * d2 / (d1 + d2));
}

} // namespace kv
