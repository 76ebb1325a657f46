#include "korvane/core/antenna/antenna_files.h"
#include "platform/binary.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr std::size_t MaxNameLine = 31;
constexpr std::size_t MaxValueLine = 19;

/// Nothing when the line has no line feed within its limit.
std::optional<std::string_view> TakeLine(std::string_view& bytes, std::size_t maxLength)
{
    const std::size_t end = bytes.substr(0, maxLength + 1).find('\n');
    if (end == std::string_view::npos)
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

/// False when the header is not whole, so that the patterns cannot be found.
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
    return TakeRecord(bytes, header.Gain);
}

bool TakeTaggedHeader(std::string_view& bytes, AntennaFileHeader& header)
{
    if (TakeRecord(bytes, header))
        return true;
    std::memcpy(&header, bytes.data(), bytes.size());
    return false;
}

void TakePattern(std::string_view& bytes, AntennaPattern& pattern)
{
    for (float& value : pattern)
        TakeRecord(bytes, value);
}

} // namespace

void LoadAnt(const fs::path& path, TAntenna& antenna)
{
    const std::optional<std::string> content = ReadFile(path);
    if (!content)
        throw Error("Cannot open antenna file\n" + ReadablePath(path));

    std::string_view bytes = *content;
    const bool tagged = EqualsNoCase(FieldText(bytes.substr(0, sizeof antenna.Header.Magic)), AntennaMagic);
    if (tagged ? TakeTaggedHeader(bytes, antenna.Header) : TakeTextHeader(bytes, antenna.Header)) {
        TakePattern(bytes, antenna.H);
        TakePattern(bytes, antenna.V);
    }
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
