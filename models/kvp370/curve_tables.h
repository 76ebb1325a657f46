#pragma once

#include <array>
#include <span>

// The land curves of Recommendation ITU-R P.370, which the build compiles in from data/curves/p370-land.csv.
namespace kv::p370 {

/// The effective heights of the transmitting antenna, in metres, that have a curve.
constexpr std::array<double, 6> CurveHeights{37.5, 75, 150, 300, 600, 1200};

enum class Band { VHF, UHF };

/// The curves' field strengths at one distance, in dB(uV/m) for 1 kW e.r.p.
struct CurvePoint {
    int TimePercent;
    Band FrequencyBand;
    int DistanceKm;
    std::array<float, CurveHeights.size()> Fields;
};

/// The points of one time percentage and band come in the order of their distances.
std::span<const CurvePoint> CurvePoints();

} // namespace kv::p370
