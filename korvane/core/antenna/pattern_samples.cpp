#include "korvane/core/antenna/pattern_samples.h"

#include "korvane/core/antenna/pattern_units.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace kv {

namespace {

/// A message lists this many azimuths at most.
constexpr std::size_t ListedAzimuths = 4;

/// The sample that follows round the circle: the first one after the last.
PatternSamples::const_iterator NextRound(const PatternSamples& samples, PatternSamples::const_iterator sample)
{
    return std::next(sample) == samples.end() ? samples.begin() : std::next(sample);
}

/// The step from a sample to the next one round the circle, 360 for a lone sample.
int StepToNext(const PatternSamples& samples, PatternSamples::const_iterator sample)
{
    const int step = WrapDegree(NextRound(samples, sample)->first - sample->first);
    return step == 0 ? FullCircleDegrees : step;
}

std::string DegreesText(int degrees)
{
    return Format("%d°", degrees);
}

} // namespace

AntennaPattern FillPattern(const PatternSamples& samples)
{
    AntennaPattern pattern{};
    for (auto sample = samples.begin(); sample != samples.end(); ++sample) {
        const auto [start, fromField] = *sample;
        pattern[start] = fromField;

        const int step = StepToNext(samples, sample);
        if (step > WidestStepDegrees)
            continue;
        // Fields are interpolated rather than decibels, or a null would swallow its whole step.
        const float toField = NextRound(samples, sample)->second;
        for (int offset = 1; offset < step; ++offset)
            pattern[WrapDegree(start + offset)] =
                std::lerp(fromField, toField, static_cast<float>(offset) / static_cast<float>(step));
    }
    return pattern;
}

HorizonFault FindHorizonFault(const PatternSamples& horizontal)
{
    if (horizontal.empty())
        return HorizonFault::Missing;
    if (std::ranges::all_of(horizontal, [](const auto& sample) { return IsNullField(sample.second); }))
        return HorizonFault::NoField;
    for (auto sample = horizontal.begin(); sample != horizontal.end(); ++sample) {
        if (StepToNext(horizontal, sample) > WidestStepDegrees)
            return HorizonFault::Gap;
    }
    return HorizonFault::None;
}

std::string AzimuthsText(const PatternSamples& horizontal)
{
    std::string text = Format("%zu azimuth%s", horizontal.size(), horizontal.size() == 1 ? "" : "s");
    if (horizontal.size() <= ListedAzimuths) {
        for (auto sample = horizontal.begin(); sample != horizontal.end(); ++sample) {
            const bool last = std::next(sample) == horizontal.end();
            text += (sample == horizontal.begin() ? ", " : last ? " and " : ", ") + DegreesText(sample->first);
        }
        return text;
    }

    auto widest = horizontal.begin();
    for (auto sample = horizontal.begin(); sample != horizontal.end(); ++sample) {
        if (StepToNext(horizontal, sample) > StepToNext(horizontal, widest))
            widest = sample;
    }
    const int from = widest->first;
    return text + ", none between " + DegreesText(from) + " and " +
           DegreesText(WrapDegree(from + StepToNext(horizontal, widest)));
}

bool IsPatternField(float value)
{
    return value >= 0 && value <= MaxPatternField;
}

} // namespace kv
