#pragma once

#include "models/kvp1546/curve_file.h"
#include "models/link/interpolation.h"

#include <optional>

namespace kv::p1546 {

/// The curves for one frequency and time percentage, in dB(uV/m) for 1 kW e.r.p. They are interpolated in the
/// logarithms of frequency, height and distance, and extrapolated likewise.
class Curves {
public:
    /// The value of every curve at one distance.
    using Column = std::array<double, CurveHeights.size()>;

    /// Reads the curve file of the current directory, or else the one beside this library. Nothing when neither is
    /// whole, or for a time percentage that has no curves.
    static std::optional<Curves> LoadCurves(float timePercent, double frequencyMhz);

    Column AtDistance(double km) const;

    /// Where a transmitting antenna of 10 m or more lies in a Column.
    Bracket AtHeight(double metres) const;

    /// The field of a transmitting antenna of 0 to 10 m.
    double FieldLowAntenna(double metres, double km) const;

private:
    Curves(const CurveMatrix& lower, const CurveMatrix& upper, double weight);
    double LowestCurveAt(double km) const;

    CurveMatrix matrix_;
    std::array<double, CurveHeights.size()> lnHeights_;
    std::array<double, CurveDistancesKm.size()> lnDistances_;
};

} // namespace kv::p1546
