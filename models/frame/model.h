#pragma once

#include "models/link/radio_link.h"
#include "models/link/terrain_profile.h"
#include "models/model_exports.h"

#include <memory>

// What a plug-in supplies to the frame: a Model, MakeModel and UsableFrequencies.
namespace kv {

/// Up to this many metres from the transmitter the field-strength models do not apply.
constexpr double NearZone = 1000;

/// The ITU's curves are for 1 kW e.r.p., which is 1640 W e.i.r.p.: this much above the ReferencePower.
constexpr double CurvePowerExcessDb = 22.15;

constexpr double ForestLossDb = 10;

/// What the caller has said about the link. The transmitter stands on sample 0 of the current profile.
struct Link {
    FrequencyTerms Frequency;
    Transmitter Tx{30};
    Receiver Rx{3};
    float TimePercent = 50;
    int Options = DefaultModelOptions;

    int OptionsOr(int modelDefault) const { return Options == DefaultModelOptions ? modelDefault : Options; }
};

/// A propagation model for one frequency, step and pair of antennas. When any of these changes, it is made anew.
class Model {
public:
    virtual ~Model() = default;

    /// Computes what depends on the distance alone, for profiles of up to that many samples.
    virtual void Tabulate(int sampleCount) = 0;

    /// Computes what holds for the whole of a new profile, which is not empty.
    virtual void AnalyseProfile() = 0;

    /// The result at a sample of the profile.
    virtual double CalcPt(int i) = 0;
};

/// The model keeps both references. Null when it cannot serve this link.
std::unique_ptr<Model> MakeModel(Link& link, const TerrainProfile& profile);

struct FrequencyRange {
    float LowestMhz;
    float HighestMhz;
};

FrequencyRange UsableFrequencies();

/// The result within the NearZone. The field at the antenna itself is infinite, so that sample gets a mark instead.
inline double NearZoneField(const Transmitter& tx, double distance)
{
    return distance > 0 ? FreeSpaceField(tx.Power, distance) : double{NearRangeValue};
}

} // namespace kv
