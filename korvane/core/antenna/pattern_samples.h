#pragma once

#include "korvane/core/antenna/antenna.h"

#include <map>
#include <string>
#include <string_view>

// The values that a pattern file gives at some of the degrees, and what makes a horizontal pattern of no use.
namespace kv {

/// A wider gap between two samples is not a coarse step but a sector that the file left out.
constexpr int WidestStepDegrees = 90;

/// The largest pattern value that a file may hold: 1, and what rounding an attenuation to 0.05 dB adds.
constexpr float MaxPatternField = 1.006F;

/// A field more than 100 dB below the maximum is a null, like NEC's -999.99 dB with the noise of rounding.
constexpr float NullPatternField = 1e-5F;

/// Whether the value lies so far below the maximum that it is a null.
inline bool IsNullField(float value)
{
    return value < NullPatternField;
}

/// Why a horizontal pattern that is all nulls is of no use.
constexpr std::string_view NoHorizontalField =
    "The horizontal pattern lies more than 100 dB below the gain in every direction.";

/// Pattern values by index, 0..359.
using PatternSamples = std::map<int, float>;

/// The samples in place and the steps between them of up to WidestStepDegrees filled in. Wider gaps stay 0.
AntennaPattern FillPattern(const PatternSamples& samples);

enum class HorizonFault {
    None,
    Missing, ///< Not one sample.
    NoField, ///< Every sample is a null.
    Gap,     ///< Two neighbours lie more than WidestStepDegrees apart.
};

HorizonFault FindHorizonFault(const PatternSamples& horizontal);

/// "2 azimuths, 0° and 180°". Of more than a few, the widest gap: "12 azimuths, none between 90° and 0°".
std::string AzimuthsText(const PatternSamples& horizontal);

/// Whether the value is finite and lies from 0 to MaxPatternField.
bool IsPatternField(float value);

} // namespace kv
