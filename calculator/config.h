#pragma once

#include "platform/paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv {

struct TConfigSection {
    /// The first line that begins with the key, in any case; null when there is none.
    const std::string* FindKey(std::string_view key) const;

    std::string Name;
    std::vector<std::string> Lines;
};

/// A file in the calculator's INI dialect. A key matches every line that begins with it, of several sections of one
/// name the last that has the key answers, and a value is the raw text behind the "=" and its leading blanks.
class TConfig {
public:
    /// A file that does not open reads as empty.
    explicit TConfig(const fs::path& path);

    std::string GetString(std::string_view section, std::string_view key) const;
    double GetFloat(std::string_view section, std::string_view key, double fallback) const;
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

private:
    std::optional<std::string_view> FindValue(std::string_view section, std::string_view key) const;

    std::vector<TConfigSection> sections_;
    /// The places in sections_ of the sections of each NoCaseKey of their names, in file order, so that a lookup
    /// reads the sections of its name alone.
    std::unordered_map<std::string, std::vector<std::size_t>> sectionsByKey_;
};

} // namespace kv
