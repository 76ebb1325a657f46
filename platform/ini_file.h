#pragma once

#include "platform/paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv {

/// The text of an INI file: "[Section]" lines, "Key=Value" lines and ";" comments.
///
/// Section and key names match without regard to case and the first match counts. Names and values are trimmed, and a
/// value loses one pair of enclosing double quotes. Setting a key leaves every other line as it is.
class IniText {
public:
    explicit IniText(std::string text = {}) : text_(std::move(text)) {}

    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;

    /// A value that is not a (finite) number gives the fallback.
    int ReadInteger(std::string_view section, std::string_view key, int fallback) const;
    double ReadFloat(std::string_view section, std::string_view key, double fallback) const;

    /// Each section as a text of its own, heading included, with its name, in file order. A reader of many sections
    /// takes them from here, since every lookup reads the text from its start.
    std::vector<std::pair<std::string, IniText>> Sections() const;

    /// Replaces or adds the key. Throws Error when the value holds a line break.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

/// A settings file. Nothing is cached: every read sees the file as it is, and every write reaches it at once.
class IniFile {
public:
    explicit IniFile(fs::path path = {}) : path_(std::move(path)) {}

    /// A missing file reads as empty.
    IniText Read() const;

    /// Throws Error when the file cannot be written, or exists and cannot be read. Writes nothing for a value that is
    /// there already.
    void WriteString(std::string_view section, std::string_view key, std::string_view value) const;
    void WriteInteger(std::string_view section, std::string_view key, int value) const;

private:
    fs::path path_;
};

} // namespace kv
