#pragma once

#include "korvane/core/project/workspace.h"
#include "korvane/core/results/profile_file.h"

#include <optional>
#include <string>
#include <vector>

namespace kv {

struct Axis {
    float Min = 0;
    float Max = 1; ///< Always above Min.

    /// The value at one of the five marks, 0 being the top.
    float Mark(int index) const { return Max - static_cast<float>(index) * (Max - Min) / 4; }
};

struct ProfileEnd {
    float AntennaHeight = 0;
    std::string Text; ///< UTF-8.
};

/// A path from a base station to a far end, as the profile window shows it.
struct PathProfile {
    /// Replaces the terrain and drops the values; the ends stay.
    void SetTerrain(Terrain terrain);

    int SampleCount() const { return static_cast<int>(Ground.Heights.size()); }
    bool HasHeight(int sample) const { return Ground.Heights[sample] != NoData; }

    float FrequencyMhz = 1;
    float NoData = 0; ///< The height that marks a sample without data.
    ProfileEnd Near;
    ProfileEnd Far;

    Terrain Ground;
    std::vector<float> Bulge; ///< Of the earth, in metres.
    Axis HeightAxis;

    /// Predicted for the real ends; sample 0 carries no value. Fewer than SampleCount where the terrain's data end, and
    /// none without a prediction.
    std::vector<float> Values;
    bool ValuesAreClearances = false; ///< In percent, rather than field strengths in dB(uV/m).
    Axis ValueAxis;
};

// These give nothing when there is no terrain to show. They throw Error when a station's antenna does not load or no
// coordinate plug-in is bound.

/// From a station of the open project, which stands at `from`, to a terminal of the current receiver class at `to`.
std::optional<PathProfile> ProfileToTerminal(const Context& context, int baseIndex, MapPoint from, MapPoint to);

/// Between two stations, by the project's own model.
std::optional<PathProfile> ProfileOfFixedLink(const Context& context, int baseIndex, int farBaseIndex);

} // namespace kv
