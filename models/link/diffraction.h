#pragma once

#include "models/link/radio_link.h"

// What an obstacle on the path does to the signal, in dB.
namespace kv {

/// A single obstacle: its distances from the two ends of the path and its height above the sight line, in metres.
struct KnifeEdge {
    double D1;
    double D2;
    double H;
};

/// The loss behind a knife edge.
double KnifeEdgeDiffraction(const FrequencyTerms& frequency, const KnifeEdge& edge);

/// The loss for the negated diffraction parameter, after Lee's piecewise approximation.
double KnifeEdgeApproximation(double x);

/// The gain of a receiver whose horizon lies that many degrees below its horizontal.
double ClearanceAngleLoss(double degrees);

} // namespace kv
