#include "korvane/core/antenna/antenna_files.h"
#include "korvane/core/antenna/nec_output.h"
#include "korvane/core/antenna/pattern_units.h"
#include "platform/error.h"

namespace kv {

namespace {

/// A wider gap between two samples is not a coarse step but a sector that the run left out.
constexpr int WidestStepDegrees = 90;

/// Theta counts from the zenith, the vertical pattern from the horizon.
constexpr int ThetaOfIndexZero = 90;

AntennaPattern InterpolateCut(const NecCut& cut, float maxGain, int angleOfIndexZero)
{
    AntennaPattern pattern{};
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const NecCutPoint& from = cut[i];
        const NecCutPoint& to = cut[(i + 1) % cut.size()];

        // Fields are interpolated rather than decibels, or a null of -999 dB would swallow its whole step.
        const float fromField = RelativeField(maxGain - from.Gain);
        const float toField = RelativeField(maxGain - to.Gain);
        const int start = from.Angle - angleOfIndexZero;
        pattern[WrapDegree(start)] = fromField;

        const int step = WrapDegree(to.Angle - from.Angle);
        if (step > WidestStepDegrees)
            continue;
        for (int offset = 1; offset < step; ++offset)
            pattern[WrapDegree(start + offset)] =
                std::lerp(fromField, toField, static_cast<float>(offset) / static_cast<float>(step));
    }
    return pattern;
}

} // namespace

void LoadNecOutput(const fs::path& path, TAntenna& antenna)
{
    const std::optional<NecOutput> output = NecOutput::NecLoadFile(path);
    if (!output)
        throw Error("Error loading " + ReadablePath(path));

    AntennaFileHeader& header = antenna.Header;
    header.FreqMin = header.FreqMax = output->NecFrequency();
    header.Gain = output->NecMaxGain();
    header.FrontToBack = output->NecFrontToBack();
    antenna.H = InterpolateCut(output->NecHorizontalCut(), header.Gain, 0);
    antenna.V = InterpolateCut(output->NecVerticalCut(), header.Gain, ThetaOfIndexZero);
}

} // namespace kv
