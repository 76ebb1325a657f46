#include "korvane/core/antenna/antenna_files.h"
#include "korvane/core/antenna/pattern_samples.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kv {

namespace {

constexpr std::size_t MaxNameLine = 31;
constexpr std::size_t MaxValueLine = 19;

/// The gain and the two patterns, which follow the text header of the older form.
constexpr std::size_t OlderFormData = sizeof(float) + 2 * sizeof(AntennaPattern);
constexpr std::size_t TaggedFormSize = sizeof(AntennaFileHeader) + 2 * sizeof(AntennaPattern);

constexpr std::string_view NotAnAntennaFile =
    "This is not an antenna file of Korvane's own kind. Korvane also reads makers' patterns (.msi) and the output of "
    "NEC runs (.out).";

/// Whether the bytes are text, as a tab, a line end or a letter is, and none of them a control character.
bool IsText(std::string_view bytes)
{
    return std::ranges::all_of(
        bytes, [](char c) { return static_cast<unsigned char>(c) >= ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

/// Nothing when the line has no line feed within its limit, or is no text.
std::optional<std::string_view> TakeLine(std::string_view& bytes, std::size_t maxLength)
{
    const std::size_t end = bytes.substr(0, maxLength + 1).find('\n');
    if (end == std::string_view::npos || !IsText(bytes.substr(0, end)))
        return std::nullopt;
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

void ReadFrequencyRange(std::string_view line, AntennaFileHeader& header)
{
    const std::optional<double> lowMhz = TakeDouble(line);
    if (!lowMhz)
        return;
    header.FreqMin = static_cast<float>(*lowMhz);
    if (line.starts_with('-'))
        header.FreqMax = static_cast<float>(LeadingDouble(line.substr(1)));
}

/// False when the five lines are not there.
bool TakeTextHeader(std::string_view& bytes, AntennaFileHeader& header)
{
    for (const std::span<char> field :
         {std::span(header.Type), std::span(header.Model), std::span(header.Manufacturer)}) {
        const auto name = TakeLine(bytes, MaxNameLine);
        if (!name)
            return false;
        SetFieldText(field, *name);
    }
    const auto range = TakeLine(bytes, MaxValueLine);
    if (!range)
        return false;
    ReadFrequencyRange(*range, header);

    const auto polarisation = TakeLine(bytes, MaxValueLine);
    if (!polarisation)
        return false;
    header.Polarisation = Contains(*polarisation, "H") ? 1 : 0;
    return true;
}

/// Why a file of that size is no antenna file; empty when it has the size that its header needs. Other programs write
/// text patterns under the same extension, whereas binary patterns hold control bytes, at least in their nulls.
std::string SizeFault(std::size_t size, std::size_t needed, bool textFollowsHeader)
{
    if (size > needed || (size < needed && textFollowsHeader))
        return std::string(NotAnAntennaFile);
    if (size < needed)
        return Format("The file is damaged: it ends after %zu of its %zu bytes.", size, needed);
    return {};
}

/// Why the numbers that a file of the right size holds give no antenna; empty when they give one. The vertical
/// pattern may be empty, as that of a maker's file without one.
std::string ValueFault(const TAntenna& antenna, bool textData)
{
    if (!std::ranges::all_of(antenna.H, IsPatternField) || !std::ranges::all_of(antenna.V, IsPatternField))
        return std::string(NotAnAntennaFile);
    // Text that happens to have the size reads as tiny numbers: a null in every direction.
    if (std::ranges::all_of(antenna.H, IsNullField))
        return std::string(textData ? NotAnAntennaFile : NoHorizontalField);

    const AntennaFileHeader& header = antenna.Header;
    for (const auto& [value, name] :
         {std::pair{header.Gain, "gain"}, std::pair{header.FreqMin, "lowest frequency"},
          std::pair{header.FreqMax, "highest frequency"}, std::pair{header.FrontToBack, "front-to-back ratio"}}) {
        if (!std::isfinite(value))
            return Format("The %s in the file is not a number.", name);
    }
    return {};
}

} // namespace

void LoadAnt(const fs::path& path, TAntenna& antenna)
{
    const std::optional<std::string> content = ReadFile(path);
    const std::string failure = "Cannot open antenna file\n" + ReadablePath(path);
    if (!content)
        throw Error(failure);

    std::string_view bytes = *content;
    AntennaFileHeader& header = antenna.Header;
    const bool tagged = EqualsNoCase(FieldText(bytes.substr(0, sizeof header.Magic)), AntennaMagic);
    if (!tagged && !TakeTextHeader(bytes, header))
        throw Error(failure + "\n" + std::string(NotAnAntennaFile));
    const std::size_t needed = tagged ? TaggedFormSize : content->size() - bytes.size() + OlderFormData;
    const bool textData = !tagged && IsText(bytes);
    if (const std::string fault = SizeFault(content->size(), needed, textData); !fault.empty())
        throw Error(failure + "\n" + fault);

    if (tagged)
        TakeRecord(bytes, header);
    else
        TakeRecord(bytes, header.Gain);
    TakeRecord(bytes, antenna.H);
    TakeRecord(bytes, antenna.V);
    if (const std::string fault = ValueFault(antenna, textData); !fault.empty())
        throw Error(failure + "\n" + fault);
    antenna.FileName = path;
}

std::string AntFileBytes(const TAntenna& antenna)
{
    std::string bytes;
    AppendRecord(bytes, antenna.Header);
    AppendRecord(bytes, antenna.H);
    AppendRecord(bytes, antenna.V);
    return bytes;
}

} // namespace kv
