#pragma once

#include "models/frame/model.h"
#include "models/link/horizons.h"

namespace kv {

/// The ModelOptions that mean the same to the Hata model and to P.370: the effective height and the terrain in front
/// of the receiver. Its calls follow those of the Model.
class TerrainOptions {
public:
    TerrainOptions(Link& link, const TerrainProfile& profile, int options);

    bool Has(ModelOptions option) const { return (options_ & option) != 0; }

    void Tabulate(int sampleCount) { rxHorizon_.Tabulate(sampleCount); }
    void AnalyseProfile();

    /// The transmitter's effective height for a receiver at sample `i`.
    float EffectiveHeight(int i);

    /// The loss in dB that the terrain causes a receiver at sample `i`; negative where it has an open view.
    double ReceiverSideLoss(int i) const;

private:
    std::optional<KnifeEdge> FindKnifeEdge(int i, float rxTop, int nearFirst, float nearSlope) const;

    Link& link_;
    const TerrainProfile& profile_;
    int options_;
    int firstScanned_;      ///< The first sample beyond CAB.
    int clearanceSamples_;  ///< How many samples lie nearer than CAMax.
    int lastAveraged_;      ///< From this sample on the effective height stays the same.
    int averagedUpTo_ = -1; ///< The sample for which the transmitter holds the effective height.
    TransmitterHorizon txHorizon_;
    ReceiverHorizon rxHorizon_;
};

} // namespace kv
