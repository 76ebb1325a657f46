#include "korvane/core/antenna/nec_output.h"

#include "korvane/core/antenna/pattern_units.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace kv {

namespace {

/// What NEC prints for a direction without field.
constexpr float PrintedNullGain = -999.99F;

constexpr int HorizonTheta = 90;
constexpr int FrontPhi = 0;
constexpr int BackPhi = 180;

constexpr std::size_t ThetaColumn = 0;
constexpr std::size_t PhiColumn = 1;
constexpr std::size_t TotalGainColumn = 4;

/// Nothing for a value beyond a float, or one that is not a number.
std::optional<float> FloatValue(std::string_view word)
{
    const double value = LeadingDouble(word);
    return std::abs(value) <= std::numeric_limits<float>::max() ? std::optional(static_cast<float>(value))
                                                                : std::nullopt;
}

/// A value that is no float counts as 0.
float FieldValue(std::string_view word)
{
    return FloatValue(word).value_or(0);
}

constexpr std::string_view FrequencyHeading = "- FREQUENCY -";

/// The frequency of the block whose heading is the first line; 0 when it gives none.
float FrequencyBelow(std::span<const std::string_view> block)
{
    // nec2c writes the value right below the heading, the Fortran program after a blank line.
    for (const std::string_view line : block.first(std::min<std::size_t>(block.size(), 3))) {
        for (const std::string_view label : {"FREQUENCY=", "FREQUENCY :"}) {
            if (const std::size_t start = line.find(label); start != std::string_view::npos)
                return FieldValue(line.substr(start + label.size()));
        }
    }
    return 0;
}

} // namespace

std::optional<NecOutput> NecOutput::NecParse(std::string_view text)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    NecOutput output;

    // A run gives each frequency its own block, and a block may hold no pattern, as one for the input impedance. The
    // pattern is that of the first block that holds one.
    float blockFrequencyMhz = 0;
    enum class Expecting { Title, Units, Row } expecting = Expecting::Title;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (Contains(line, FrequencyHeading)) {
            blockFrequencyMhz = FrequencyBelow(std::span(lines).subspan(i));
            if (!output.gainTable_.empty() && blockFrequencyMhz != output.frequencyMhz_)
                break;
        }
        if (expecting == Expecting::Title && Contains(line, "RADIATION PATTERNS"))
            expecting = Expecting::Units;
        else if (expecting == Expecting::Units && Contains(line, "DEGREES") && Contains(line, "DB"))
            expecting = Expecting::Row;
        else if (expecting == Expecting::Row) {
            if (output.gainTable_.empty())
                output.frequencyMhz_ = blockFrequencyMhz;
            if (!output.ReadRow(line))
                expecting = Expecting::Title;
        }
    }
    if (output.gainTable_.empty())
        return std::nullopt;
    return output;
}

bool NecOutput::ReadRow(std::string_view line)
{
    // Both programs echo the next input card right behind a table, in a line of as many words.
    const std::vector<std::string_view> words = Tokenize(line, " \t");
    if (words.size() <= TotalGainColumn || !std::all_of(words.begin(), words.begin() + TotalGainColumn + 1,
                                                        [](auto word) { return ParseDouble(word).has_value(); }))
        return false;
    const int theta = WrapDegree(FieldValue(words[ThetaColumn]));
    const int phi = WrapDegree(FieldValue(words[PhiColumn]));
    // A run without excitation prints "-nan" for a direction without field, where others print -999.99.
    gainTable_[{theta, phi}] = FloatValue(words[TotalGainColumn]).value_or(PrintedNullGain);
    return true;
}

float NecOutput::NecMaxGain() const
{
    float maxGain = NecNullGain;
    for (const auto& [direction, gain] : gainTable_)
        maxGain = std::max(maxGain, gain);
    return maxGain;
}

float NecOutput::NecFrontToBack() const
{
    const auto front = gainTable_.find({HorizonTheta, FrontPhi});
    const auto back = gainTable_.find({HorizonTheta, BackPhi});
    if (front == gainTable_.end() || back == gainTable_.end())
        return 0;
    // Two gains near the largest float lie further apart than a float holds.
    constexpr double Largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(double{front->second} - back->second, -Largest, Largest));
}

NecCut NecOutput::NecHorizontalCut() const
{
    NecCut cut;
    for (const auto& [direction, gain] : gainTable_) {
        if (const auto [theta, phi] = direction; theta == HorizonTheta)
            cut.push_back({phi, gain});
    }
    return cut;
}

NecCut NecOutput::NecVerticalCut() const
{
    NecCut cut;
    for (const auto& [direction, gain] : gainTable_) {
        if (const auto [theta, phi] = direction; phi == FrontPhi)
            cut.push_back({theta, gain});
    }
    return cut;
}

} // namespace kv
