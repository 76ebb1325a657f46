#pragma once

#include "models/link/radio_link.h"

namespace kv::p1546 {

/// What Recommendation ITU-R P.1546 adds to the field of its curves, in dB.
class Corrections {
public:
    Corrections(const FrequencyTerms& frequency, double rxHeight);

    /// For terrain that rises by that angle in front of an antenna.
    double ClearanceAngleCorrection(double radians) const;

    /// For a receiving antenna that is not at the height of the clutter around it, `distance` metres from a
    /// transmitter with the effective height `txHeight`.
    double ReceiverHeightCorrection(double distance, double txHeight, int areaClass) const;

private:
    double rxHeight_;
    double rootMhz_;
    double referenceLoss_; ///< The loss at the clearance angle that the curves already allow for.
    double gainPerDecade_;
};

} // namespace kv::p1546
