#pragma once

#include "models/link/radio_link.h"

namespace kv::p1546 {

/// A correction of Db - 20 log `Ratio` dB. It is kept in two parts so that corrections which are added need only one
/// logarithm between them.
struct Correction {
    double Db = 0;
    float Ratio = 1;

    Correction operator+(const Correction& other) const { return {Db + other.Db, Ratio * other.Ratio}; }
    double Decibels() const;
};

/// What Recommendation ITU-R P.1546 adds to the field of its curves, in dB.
class Corrections {
public:
    Corrections(const FrequencyTerms& frequency, double rxHeight);

    /// For terrain in front of an antenna that rises to the slope `horizon`, by the angle that it makes with the slope
    /// `sight`.
    Correction ClearanceAngleCorrection(float horizon, float sight = 0) const;

    /// How much a ray from a transmitter `distance` metres away lowers the clutter in front of the receiver, for every
    /// metre by which the transmitter stands above it.
    static double ClutterLean(double distance);

    /// For a receiving antenna that is not at the height of the clutter around it, with the ClutterLean of its
    /// distance from a transmitter with the effective height `txHeight`.
    Correction ReceiverHeightCorrection(double clutterLean, double txHeight, int areaClass) const;

private:
    Correction CorrectionAtDegrees(double degrees) const;

    double rxHeight_;
    double rootMhz_;
    double referenceLoss_; ///< The loss at the clearance angle that the curves already allow for.
    double gainPerDecade_;
    Correction lowestClearance_; ///< The correction at the least clearance angle, and at any angle below it.
    Correction highestClearance_;
};

} // namespace kv::p1546
