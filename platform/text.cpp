#include "platform/text.h"

#include "platform/code_page.h"

#include <algorithm>
#include <utility>

namespace kv {
namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

char LowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Folding turns no character outside ASCII into one within, so a text of ASCII alone matches as ASCII does.
bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// Two texts with their letters folded alike: as UTF-8 when both are UTF-8, else as code page 1250.
std::pair<std::string, std::string> FoldedAlike(std::string_view a, std::string_view b)
{
    const bool utf8 = IsUtf8(a) && IsUtf8(b);
    return {FoldedCase(a, utf8), FoldedCase(b, utf8)};
}

bool EqualsAscii(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    if (IsAscii(a) || IsAscii(b))
        return EqualsAscii(a, b);
    const auto [foldedA, foldedB] = FoldedAlike(a, b);
    return foldedA == foldedB;
}

std::string NoCaseKey(std::string_view text)
{
    // Either folding keeps the length and the place of every ASCII character, turns a capital A to Z into its small
    // letter, and turns no other byte into ASCII or out of it.
    constexpr char NonAscii = '\x80';
    std::string key(text.size(), NonAscii);
    std::ranges::transform(text, key.begin(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80 ? LowerAscii(c) : NonAscii; });
    return key;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (IsAscii(prefix))
        return text.size() >= prefix.size() && EqualsAscii(text.substr(0, prefix.size()), prefix);
    const auto [folded, foldedPrefix] = FoldedAlike(text, prefix);
    return folded.starts_with(foldedPrefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix)
{
    if (IsAscii(suffix))
        return text.size() >= suffix.size() && EqualsAscii(text.substr(text.size() - suffix.size()), suffix);
    const auto [folded, foldedSuffix] = FoldedAlike(text, suffix);
    return folded.ends_with(foldedSuffix);
}

std::size_t FindNoCase(std::string_view text, std::string_view part)
{
    if (part.empty())
        return 0;
    if (IsAscii(part)) {
        const auto found = std::ranges::search(text, part, {}, LowerAscii, LowerAscii);
        return found.empty() ? std::string_view::npos : static_cast<std::size_t>(found.begin() - text.begin());
    }
    // Folding keeps the length, so a place in the folded text is the same in the text.
    const auto [folded, foldedPart] = FoldedAlike(text, part);
    return folded.find(foldedPart);
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return text.starts_with(ByteOrderMark) ? text.substr(ByteOrderMark.size()) : text;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string_view> Tokenize(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> pieces;
    std::size_t start = text.find_first_not_of(separators);
    while (start != std::string_view::npos) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace kv
