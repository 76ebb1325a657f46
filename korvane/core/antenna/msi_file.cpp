#include "korvane/core/antenna/antenna_files.h"
#include "korvane/core/antenna/pattern_samples.h"
#include "korvane/core/antenna/pattern_units.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace kv {

namespace {

/// Moves `line` behind the keyword if it begins with it. A keyword further on, as in a comment, does not count.
bool TakeKeyword(std::string_view& line, std::string_view keyword)
{
    if (!line.starts_with(keyword))
        return false;
    line.remove_prefix(keyword.size());
    return true;
}

std::optional<float> TakeFinite(std::string_view& text)
{
    const std::optional<double> value = TakeDouble(text);
    if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

/// Takes the file line by line: the header into the antenna, the tables as samples.
class MsiReader {
public:
    explicit MsiReader(TAntenna& antenna) : antenna_(antenna) {}

    const PatternSamples& Horizontal() const { return horizontal_; }
    const PatternSamples& Vertical() const { return vertical_; }

    void ReadLine(std::string_view line)
    {
        if (rowsLeft_ > 0 && ReadRow(line))
            --rowsLeft_;
        else if (TakeKeyword(line, "NAME"))
            ReadName(line);
        else if (TakeKeyword(line, "FREQUENCY"))
            ReadFrequency(line);
        else if (TakeKeyword(line, "GAIN"))
            ReadGain(line);
        else if (TakeKeyword(line, "HORIZONTAL"))
            BeginTable(line, false);
        else if (TakeKeyword(line, "VERTICAL"))
            BeginTable(line, true);
    }

private:
    void ReadName(std::string_view rest)
    {
        SetFieldText(antenna_.Header.Manufacturer, "Kathrein");
        SetFieldText(antenna_.Header.Model, rest.empty() ? rest : rest.substr(1));
    }

    void ReadFrequency(std::string_view rest)
    {
        if (const auto frequencyMhz = TakeFinite(rest))
            antenna_.Header.FreqMin = antenna_.Header.FreqMax = *frequencyMhz;
    }

    void ReadGain(std::string_view rest)
    {
        // A gain without a unit is in dBd.
        if (const auto gain = TakeFinite(rest))
            antenna_.Header.Gain =
                StartsWithNoCase(Trim(rest), "dBi") ? *gain : static_cast<float>(*gain + DipoleGainDbi);
    }

    void BeginTable(std::string_view rest, bool vertical)
    {
        if (const auto rows = TakeInt(rest)) {
            rowsLeft_ = *rows;
            inVertical_ = vertical;
        }
    }

    bool ReadRow(std::string_view line)
    {
        const auto angle = TakeFinite(line);
        const auto attenuationDb = TakeFinite(line);
        if (!angle || !attenuationDb)
            return false;
        if (inVertical_)
            vertical_[WrapDegree(FullCircleDegrees - 1 - double{*angle})] = RelativeField(*attenuationDb);
        else
            horizontal_[WrapDegree(*angle)] = RelativeField(*attenuationDb);
        return true;
    }

    TAntenna& antenna_;
    PatternSamples horizontal_;
    PatternSamples vertical_;
    int rowsLeft_ = 0;
    bool inVertical_ = false;
};

float Strongest(const PatternSamples& samples)
{
    float strongest = 0;
    for (const auto& [degree, field] : samples)
        strongest = std::max(strongest, field);
    return strongest;
}

/// Why the tables give no pattern that a planner can use; empty when they give one.
std::string PatternFaultText(const PatternSamples& horizontal, const PatternSamples& vertical)
{
    if (const float strongest = std::max(Strongest(horizontal), Strongest(vertical)); strongest > MaxPatternField)
        return Format("The pattern rises %.1f dB above the gain that the file gives. Give its attenuations from the "
                      "strongest direction, at 0 dB.",
                      20 * std::log10(strongest));
    switch (FindHorizonFault(horizontal)) {
    case HorizonFault::None:
        return {};
    case HorizonFault::Missing:
        return "The file gives no horizontal pattern: a HORIZONTAL line with the number of angles, then a line of "
               "angle and attenuation in dB for each.";
    case HorizonFault::NoField:
        return std::string(NoHorizontalField);
    case HorizonFault::Gap:
        return "The file gives the horizontal pattern at " + AzimuthsText(horizontal) +
               "; a horizontal pattern needs the whole circle.";
    }
    return {};
}

} // namespace

void LoadMsi(const fs::path& path, TAntenna& antenna)
{
    const std::optional<std::string> content = ReadFile(path);
    if (!content)
        throw Error("Cannot open " + ReadablePath(path));

    MsiReader reader(antenna);
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(*content)))
        reader.ReadLine(Trim(line));
    if (const std::string fault = PatternFaultText(reader.Horizontal(), reader.Vertical()); !fault.empty())
        throw Error("Cannot open " + ReadablePath(path) + "\n" + fault);
    antenna.H = FillPattern(reader.Horizontal());
    antenna.V = FillPattern(reader.Vertical());
}

} // namespace kv
