#include "calculator/config.h"

#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>

namespace kv {

const std::string* TConfigSection::FindKey(std::string_view key) const
{
    const auto line =
        std::ranges::find_if(Lines, [key](const std::string& text) { return StartsWithNoCase(text, key); });
    return line == Lines.end() ? nullptr : &*line;
}

TConfig::TConfig(const fs::path& path)
{
    const std::string text = ReadFile(path).value_or("");
    bool inSection = false;
    for (const std::string_view line : SplitLines(text)) {
        // A bracket behind the "=" belongs to the value.
        const std::size_t open = line.find('[');
        if (open < line.find('=')) {
            const std::size_t close = line.find(']', open);
            inSection = close != std::string_view::npos;
            if (inSection) {
                sectionsByKey_[NoCaseKey(line.substr(open + 1, close - open - 1))].push_back(sections_.size());
                sections_.push_back({std::string(line.substr(open + 1, close - open - 1))});
            }
        } else if (inSection && !line.empty()) {
            sections_.back().Lines.emplace_back(line);
        }
    }
}

std::optional<std::string_view> TConfig::FindValue(std::string_view section, std::string_view key) const
{
    const auto sameKey = sectionsByKey_.find(NoCaseKey(section));
    if (sameKey == sectionsByKey_.end())
        return std::nullopt;
    std::string_view line;
    for (const std::size_t index : sameKey->second) {
        const TConfigSection& candidate = sections_[index];
        const std::string* found = EqualsNoCase(candidate.Name, section) ? candidate.FindKey(key) : nullptr;
        if (found)
            line = *found;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return line.substr(std::min(line.find_first_not_of(' ', equals + 1), line.size()));
}

std::string TConfig::GetString(std::string_view section, std::string_view key) const
{
    return std::string(FindValue(section, key).value_or(""));
}

double TConfig::GetFloat(std::string_view section, std::string_view key, double fallback) const
{
    const std::optional<std::string_view> value = FindValue(section, key);
    return value ? LeadingDouble(*value) : fallback;
}

int TConfig::GetInt(std::string_view section, std::string_view key, int fallback) const
{
    const std::optional<std::string_view> value = FindValue(section, key);
    return value ? LeadingInt(*value) : fallback;
}

} // namespace kv
