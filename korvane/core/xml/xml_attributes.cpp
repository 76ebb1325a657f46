#include "korvane/core/xml/xml_attributes.h"

#include "platform/number_text.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kv {
namespace {

/// The text without the white space outside quotes, and with a semicolon behind each closing quote.
std::string Separated(std::string_view text)
{
    std::string separated;
    bool quoted = false;
    for (const char c : text) {
        if (quoted || (c != ' ' && c != '\t' && c != '\r' && c != '\n'))
            separated += c;
        if (c != '"')
            continue;
        if (quoted)
            separated += ';';
        quoted = !quoted;
    }
    return separated;
}

} // namespace

XmlAttributes::XmlAttributes(std::string_view text)
{
    const std::string separated = Separated(text);
    for (const std::string_view piece : Tokenize(separated, ";")) {
        const std::size_t equals = piece.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view behindQuote = piece.substr(std::min(equals + 2, piece.size()));
        attributes_.push_back(
            {std::string(piece.substr(0, equals)), std::string(behindQuote.substr(0, behindQuote.find('"')))});
    }
}

std::optional<std::string_view> XmlAttributes::Find(std::string_view name) const
{
    for (const Attribute& attribute : attributes_) {
        if (EqualsNoCase(attribute.Name, name))
            return attribute.Value;
    }
    return std::nullopt;
}

int ParseColorValue(std::string_view text)
{
    constexpr std::string_view HexPrefix = "0x";
    const std::size_t prefix = FindNoCase(text, HexPrefix);
    if (prefix == std::string_view::npos)
        return LeadingInt(text);
    std::uint32_t value = 0;
    if (prefix == 0)
        std::from_chars(text.data() + HexPrefix.size(), text.data() + text.size(), value, 16);
    return static_cast<int>(value);
}

} // namespace kv
