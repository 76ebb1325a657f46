#include "platform/ini_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/text.h"

#include <cmath>

namespace kv {
namespace {

/// What a search for a key found. The views point into the searched text.
struct Place {
    std::optional<std::string_view> Value;      ///< All that follows the key's "=".
    std::optional<std::string_view> SectionEnd; ///< The heading or the last key of the section.
};

Place Locate(std::string_view text, std::string_view section, std::string_view key)
{
    Place place;
    for (const std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
        const std::string_view content = Trim(line);
        const std::size_t equals = line.find('=');
        if (content.starts_with('[')) {
            if (place.SectionEnd)
                break;
            if (EqualsNoCase(Trim(content.substr(1, content.rfind(']') - 1)), Trim(section)))
                place.SectionEnd = line;
        } else if (place.SectionEnd && !content.starts_with(';') && equals != std::string_view::npos) {
            if (EqualsNoCase(Trim(line.substr(0, equals)), Trim(key)))
                return {line.substr(equals + 1)};
            place.SectionEnd = line;
        }
    }
    return place;
}

std::string_view Unquote(std::string_view value)
{
    value = Trim(value);
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
        return value.substr(1, value.size() - 2);
    return value;
}

/// Quotes a value that would not read back as it is.
std::string StoredForm(std::string_view value)
{
    return Unquote(value) == value ? std::string(value) : '"' + std::string(value) + '"';
}

} // namespace

std::optional<std::string> IniText::Find(std::string_view section, std::string_view key) const
{
    const std::optional<std::string_view> value = Locate(text_, section, key).Value;
    if (!value)
        return std::nullopt;
    return std::string(Unquote(*value));
}

std::string IniText::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const
{
    return Find(section, key).value_or(std::string(fallback));
}

int IniText::ReadInteger(std::string_view section, std::string_view key, int fallback) const
{
    return ParseInt(ReadString(section, key)).value_or(fallback);
}

double IniText::ReadFloat(std::string_view section, std::string_view key, double fallback) const
{
    const double value = ParseDouble(ReadString(section, key)).value_or(fallback);
    return std::isfinite(value) ? value : fallback;
}

std::vector<std::pair<std::string, IniText>> IniText::Sections() const
{
    std::vector<std::pair<std::string, IniText>> sections;
    const std::string_view text = WithoutByteOrderMark(text_);
    std::optional<std::size_t> start;
    const auto end = [&](std::size_t at) {
        if (start)
            sections.back().second = IniText(std::string(text.substr(*start, at - *start)));
    };
    for (const std::string_view line : SplitLines(text)) {
        const std::string_view content = Trim(line);
        if (!content.starts_with('['))
            continue;
        const auto at = static_cast<std::size_t>(line.data() - text.data());
        end(at);
        start = at;
        sections.emplace_back(Trim(content.substr(1, content.rfind(']') - 1)), IniText());
    }
    end(text.size());
    return sections;
}

void IniText::Set(std::string_view section, std::string_view key, std::string_view value)
{
    if (value.find_first_of("\r\n") != std::string_view::npos)
        throw Error("The setting " + std::string(key) + " cannot hold a line break.");

    const std::string lineEnd = Contains(text_, "\r\n") ? "\r\n" : "\n";
    const std::string entry = std::string(key) + '=' + StoredForm(value);
    const Place place = Locate(text_, section, key);
    if (place.Value) {
        text_.replace(place.Value->data() - text_.data(), place.Value->size(), StoredForm(value));
    } else if (place.SectionEnd) {
        text_.insert(place.SectionEnd->data() - text_.data() + place.SectionEnd->size(), lineEnd + entry);
    } else {
        if (!text_.empty() && !text_.ends_with('\n'))
            text_ += lineEnd;
        text_ += '[' + std::string(section) + ']' + lineEnd + entry + lineEnd;
    }
}

IniText IniFile::Read() const
{
    return IniText(ReadFile(path_).value_or(""));
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) const
{
    const std::optional<std::string> content = ReadFile(path_);
    if (!content && FileExists(path_))
        throw Error("Cannot read " + path_.string());
    IniText ini(content.value_or(""));
    if (ini.Find(section, key) == value)
        return;
    ini.Set(section, key, value);
    WriteFile(path_, ini.Text());
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int value) const
{
    WriteString(section, key, std::to_string(value));
}

} // namespace kv
