#pragma once

#include "models/link/terminals.h"

#include <cmath>
#include <numbers>

// The formulas of a radio link. Distances and heights are in metres, field strengths in dB(uV/m).
namespace kv {

constexpr double MetresPerKm = 1000;

constexpr double Square(double x)
{
    return x * x;
}

/// Twice as fast as std::log10, at the cost of the last bit.
inline double Log10(double x)
{
    return std::log(x) * std::numbers::log10e;
}

/// 10 log x.
double ToDecibels(double x);

double WattsToDbm(double watts);

/// The field of an isotropic radiator in free space.
double FreeSpaceField(double watts, double distance);

/// The received power in dBm over a path of that loss.
double LinkBudget(const Transmitter& tx, const Receiver& rx, double lossDb);

/// How far the surface of an earth of 4/3 the true radius has dropped below the horizontal at that distance.
double EarthBulge(double distance);

/// A frequency, 300 MHz at first, and the formulas that depend on it.
class FrequencyTerms {
public:
    FrequencyTerms() { SetFrequency(300e6); }

    void SetFrequency(double hertz);

    double Mhz() const { return mhz_; }
    double LogMhz() const { return logMhz_; }
    double Wavelength() const { return wavelength_; }

    /// The field strength at which an isotropic antenna receives that power.
    double PowerToField(double dbm) const { return dbm + powerToFieldDb_; }

    /// The loss in dB between isotropic antennas.
    double FreeSpaceLoss(double distance) const;

    /// The radius of the first Fresnel zone at the point that is d1 and d2 from the ends of a path.
    double FresnelRadius(double d1, double d2) const;

private:
    double mhz_ = 0;
    double logMhz_ = 0;
    double wavelength_ = 0;
    double powerToFieldDb_ = 0;
};

} // namespace kv
