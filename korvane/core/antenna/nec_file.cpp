#include "korvane/core/antenna/antenna_files.h"
#include "korvane/core/antenna/nec_output.h"
#include "korvane/core/antenna/pattern_samples.h"
#include "korvane/core/antenna/pattern_units.h"
#include "platform/error.h"
#include "platform/files.h"

namespace kv {

namespace {

/// Theta counts from the zenith, the vertical pattern from the horizon.
constexpr int ThetaOfIndexZero = 90;

PatternSamples SamplesOf(const NecCut& cut, float maxGain, int angleOfIndexZero)
{
    PatternSamples samples;
    for (const NecCutPoint& point : cut)
        samples[WrapDegree(point.Angle - angleOfIndexZero)] =
            point.Gain <= NecNullGain ? 0 : RelativeField(maxGain - point.Gain);
    return samples;
}

/// Why the run gives no horizontal pattern; empty when it gives one.
std::string HorizonFaultText(const PatternSamples& horizon)
{
    switch (FindHorizonFault(horizon)) {
    case HorizonFault::None:
        return {};
    case HorizonFault::Missing:
        return "The run gives no horizon (theta 90°); a horizontal pattern needs the whole circle at theta 90°.";
    case HorizonFault::NoField:
        return "The run gives no field along the horizon (theta 90°), as a run over ground does. Compute the pattern "
               "in free space.";
    case HorizonFault::Gap:
        return "The run gives the horizon at " + AzimuthsText(horizon) +
               "; a horizontal pattern needs the whole circle at theta 90°.";
    }
    return {};
}

} // namespace

void LoadNecOutput(const fs::path& path, TAntenna& antenna)
{
    const std::string failure = "Error loading " + ReadablePath(path);
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw Error(failure);
    const std::optional<NecOutput> output = NecOutput::NecParse(*text);
    if (!output)
        throw Error(failure + "\nThe file holds no radiation pattern of a NEC run. Open the output of a run with an "
                              "RP card.");

    AntennaFileHeader& header = antenna.Header;
    header.Gain = output->NecMaxGain();
    if (header.Gain <= NecNullGain)
        throw Error(failure + "\nEvery gain of the run is NEC's null (-999.99 dB), as when a run fails. See what "
                              "NEC reported and run it again.");
    const PatternSamples horizon = SamplesOf(output->NecHorizontalCut(), header.Gain, 0);
    if (const std::string fault = HorizonFaultText(horizon); !fault.empty())
        throw Error(failure + "\n" + fault);

    header.FreqMin = header.FreqMax = output->NecFrequency();
    header.FrontToBack = output->NecFrontToBack();
    antenna.H = FillPattern(horizon);
    antenna.V = FillPattern(SamplesOf(output->NecVerticalCut(), header.Gain, ThetaOfIndexZero));
}

} // namespace kv
