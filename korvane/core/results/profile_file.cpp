#include "korvane/core/results/profile_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"

#include <cmath>

namespace kv {
namespace {

constexpr std::size_t HeadLines = 2;

/// Far beyond any real height or step in metres, and small enough to compute with.
constexpr double LargestNumber = 1e6;

std::optional<float> TakeMetres(std::string_view& line)
{
    const std::optional<double> value = TakeDouble(line);
    return value && std::abs(*value) <= LargestNumber ? std::optional(static_cast<float>(*value)) : std::nullopt;
}

std::optional<Terrain> Parse(std::string_view text)
{
    std::vector<std::string_view> lines = SplitLines(WithoutByteOrderMark(text));
    if (lines.size() < HeadLines)
        return std::nullopt;
    const int count = LeadingInt(lines[0]);
    const std::optional<float> step = TakeMetres(lines[1]);
    if (count < 1 || lines.size() < HeadLines + count || !step || *step < 0)
        return std::nullopt;

    Terrain terrain{*step};
    for (std::string_view line : std::span(lines).subspan(HeadLines, count)) {
        const std::optional<float> height = TakeMetres(line);
        if (!height)
            return std::nullopt;
        terrain.Heights.push_back(*height);
        terrain.Classes.push_back(LeadingInt(line));
    }
    return terrain;
}

} // namespace

Terrain LoadProfileFile(const fs::path& path)
{
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw Error("Cannot open " + path.string());
    std::optional<Terrain> terrain = Parse(*text);
    if (!terrain)
        throw Error(path.string() + " is not a valid profile file");
    return std::move(*terrain);
}

void SaveProfileFile(const fs::path& path, const Terrain& terrain)
{
    std::string text = Format("%zu\n%d\n", terrain.Heights.size(), TruncToInt(terrain.Step));
    for (std::size_t i = 0; i < terrain.Heights.size(); ++i) {
        text += Format("%g", terrain.Heights[i]);
        text += i < terrain.Classes.size() ? Format(" %d\n", terrain.Classes[i]) : "\n";
    }
    WriteFile(path, text);
}

} // namespace kv
