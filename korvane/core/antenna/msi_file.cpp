#include "korvane/core/antenna/antenna_files.h"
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

/// Takes the file line by line.
class MsiReader {
public:
    explicit MsiReader(TAntenna& antenna) : antenna_(antenna) {}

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
            vertical_ = vertical;
        }
    }

    bool ReadRow(std::string_view line)
    {
        const auto angle = TakeFinite(line);
        const auto attenuationDb = TakeFinite(line);
        if (!angle || !attenuationDb)
            return false;
        float& value =
            vertical_ ? antenna_.V[WrapDegree(FullCircleDegrees - 1 - double{*angle})] : antenna_.H[WrapDegree(*angle)];
        value = RelativeField(*attenuationDb);
        return true;
    }

    TAntenna& antenna_;
    int rowsLeft_ = 0;
    bool vertical_ = false;
};

} // namespace

void LoadMsi(const fs::path& path, TAntenna& antenna)
{
    const std::optional<std::string> content = ReadFile(path);
    if (!content)
        throw Error("Cannot open " + ReadablePath(path));

    MsiReader reader(antenna);
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(*content)))
        reader.ReadLine(Trim(line));
}

} // namespace kv
