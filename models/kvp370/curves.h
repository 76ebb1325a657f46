#pragma once

#include "models/kvp370/curve_tables.h"
#include "models/link/interpolation.h"

#include <optional>
#include <vector>

namespace kv::p370 {

/// The curves for one frequency and time percentage, in dB(uV/m) for 1 kW e.r.p.
class Curves {
public:
    /// What the curves need to know of a distance.
    struct Distance {
        std::array<double, CurveHeights.size()> Fields;
        double LogKm;
    };

    /// What the curves need to know of an effective height. Below the lowest curve there is a rule of its own.
    struct Height {
        bool IsLow = false;
        Bracket AmongCurves;
        double LogHorizonKm = 0;
        double HorizonShiftDb = 0;
    };

    /// From the tables compiled into this plug-in. Nothing for a time percentage that has no curves.
    static std::optional<Curves> LoadCurveResources(double frequencyMhz, float timePercent);

    Distance AtDistance(double km) const;
    Height AtHeight(double metres) const;

    static double InterpolateCurves(const Height& height, const Distance& distance);

private:
    double LowestCurveAt(double km) const;

    std::vector<double> distancesKm_;
    std::array<std::vector<double>, CurveHeights.size()> fields_;
    double lowestAtHorizon_ = 0; ///< The lowest curve at its antenna's radio horizon.
};

} // namespace kv::p370
