#pragma once

#include <array>
#include <span>

// The land curves of Recommendation ITU-R P.370, which the build compiles in from data/curves/p370-land.csv.
namespace kv::p370 {

/// The effective heights of the transmitting antenna, in metres, that have a curve.
constexpr std::array<double, 6> CurveHeights{37.5, 75, 150, 300, 600, 1200};

/// The distances in km of the curves for 10 % of time. Those for 50 % are the first 33 of them, up to 600 km.
constexpr std::array<int, 41> CurveDistancesKm{1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  15,  20,  25,  30,
                                               35,  40,  45,  50,  60,  70,  80,  90,  100, 150, 200, 250, 300, 350,
                                               400, 450, 500, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};

/// The distances at which the curves of a time percentage, 50 or 10, are given.
constexpr std::span<const int> CurveDistancesKmFor(int timePercent)
{
    return std::span(CurveDistancesKm).first(timePercent == 50 ? 33 : CurveDistancesKm.size());
}

enum class Band { VHF, UHF };

/// The curves' field strengths at one distance, in dB(uV/m) for 1 kW e.r.p.
struct CurvePoint {
    int TimePercent;
    Band FrequencyBand;
    int DistanceKm;
    std::array<float, CurveHeights.size()> Fields;
};

/// The points of one time percentage and band come in the order of their distances: those of CurveDistancesKmFor.
std::span<const CurvePoint> CurvePoints();

} // namespace kv::p370
