#include "platform/code_page.h"

#include "platform/text.h"

#include <algorithm>
#include <array>

namespace kv {
namespace {

constexpr unsigned FirstNonAscii = 0x80;

// The five bytes that the code page leaves undefined stand for the control characters of the same number.
constexpr std::array<char16_t, 128> UpperHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9};

constexpr unsigned char SmallLetterOffset = 0x20;

/// Each byte's small letter, or the byte itself.
constexpr std::array<unsigned char, 256> SmallLetters = [] {
    std::array<unsigned char, 256> small{};
    for (unsigned byte = 0; byte < small.size(); ++byte)
        small[byte] = static_cast<unsigned char>(byte);
    for (unsigned byte = 'A'; byte <= 'Z'; ++byte)
        small[byte] = static_cast<unsigned char>(byte + SmallLetterOffset);
    // Ŕ to Ţ lie 0x20 below their small letters, except the sign ×; ß has no capital.
    for (unsigned byte = 0xC0; byte <= 0xDE; ++byte) {
        if (byte != 0xD7)
            small[byte] = static_cast<unsigned char>(byte + SmallLetterOffset);
    }
    // Š Ś Ť Ž Ź Ł Ą Ş Ż Ľ, each followed by its small letter.
    constexpr std::array<unsigned char, 20> Scattered = {0x8A, 0x9A, 0x8C, 0x9C, 0x8D, 0x9D, 0x8E, 0x9E, 0x8F, 0x9F,
                                                         0xA3, 0xB3, 0xA5, 0xB9, 0xAA, 0xBA, 0xAF, 0xBF, 0xBC, 0xBE};
    for (std::size_t i = 0; i < Scattered.size(); i += 2)
        small[Scattered[i]] = Scattered[i + 1];
    return small;
}();

/// The letters of the code page: each byte that has a small letter, each small letter, and ß.
constexpr std::array<bool, 256> Letters = [] {
    constexpr unsigned SharpS = 0xDF;
    std::array<bool, 256> letters{};
    for (unsigned byte = 0; byte < letters.size(); ++byte) {
        if (SmallLetters[byte] != byte)
            letters[byte] = letters[SmallLetters[byte]] = true;
    }
    letters[SharpS] = true;
    return letters;
}();

std::string Utf8Of(char16_t character)
{
    const auto continuation = [](unsigned bits) { return static_cast<char>(0x80 | (bits & 0x3F)); };
    if (character < 0x800)
        return {static_cast<char>(0xC0 | character >> 6), continuation(character)};
    return {static_cast<char>(0xE0 | character >> 12), continuation(character >> 6), continuation(character)};
}

bool IsAscii(char byte)
{
    return static_cast<unsigned char>(byte) < FirstNonAscii;
}

char SmallLetterOf(char byte)
{
    return static_cast<char>(SmallLetters[static_cast<unsigned char>(byte)]);
}

struct Decoded {
    char32_t Character = 0;
    std::size_t Length = 0; ///< In bytes.
};

/// The character at the start of a UTF-8 text; nothing when the text does not begin with a well-formed one.
std::optional<Decoded> FirstCharacter(std::string_view text)
{
    constexpr char32_t MaxCharacter = 0x10FFFF;
    constexpr char32_t FirstSurrogate = 0xD800;
    constexpr char32_t LastSurrogate = 0xDFFF;
    // By the number of bytes that follow the first: the least character that needs them, and the bits of the first.
    constexpr std::array<char32_t, 4> LeastOfLength = {0, 0x80, 0x800, 0x10000};
    constexpr std::array<unsigned, 4> LeadBits = {0x7F, 0x1F, 0x0F, 0x07};
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t following = 0;
    if (lead >= 0xF0 && lead < 0xF8)
        following = 3;
    else if (lead >= 0xE0 && lead < 0xF0)
        following = 2;
    else if (lead >= 0xC0 && lead < 0xE0)
        following = 1;
    else if (lead >= FirstNonAscii)
        return std::nullopt;
    if (text.size() <= following)
        return std::nullopt;
    char32_t character = lead & LeadBits[following];
    for (std::size_t i = 1; i <= following; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    if (character < LeastOfLength[following] || character > MaxCharacter ||
        (character >= FirstSurrogate && character <= LastSurrogate))
        return std::nullopt;
    return Decoded{character, following + 1};
}

/// The byte of the code page for a character; nothing when the code page lacks it.
std::optional<char> Cp1250Of(char32_t character)
{
    if (character < FirstNonAscii)
        return static_cast<char>(character);
    const auto* found = std::ranges::find(UpperHalf, character);
    if (found == UpperHalf.end())
        return std::nullopt;
    return static_cast<char>(FirstNonAscii + (found - UpperHalf.begin()));
}

/// Every letter of the code page that has a pair takes two bytes in UTF-8, as its pair does.
void FoldUtf8(std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const std::optional<Decoded> first = FirstCharacter(std::string_view(text).substr(i));
        if (!first) {
            ++i;
            continue;
        }
        if (const std::optional<char> byte = Cp1250Of(first->Character)) {
            const char small = SmallLetterOf(*byte);
            if (small != *byte)
                text.replace(i, first->Length, Cp1250ToUtf8(std::string_view(&small, 1)));
        }
        i += first->Length;
    }
}

} // namespace

std::string Cp1250ToUtf8(std::string_view text)
{
    std::string utf8;
    utf8.reserve(text.size());
    for (const char byte : text) {
        if (IsAscii(byte))
            utf8 += byte;
        else
            utf8 += Utf8Of(UpperHalf[static_cast<unsigned char>(byte) - FirstNonAscii]);
    }
    return utf8;
}

bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const std::optional<Decoded> first = FirstCharacter(text);
        if (!first)
            return false;
        text.remove_prefix(first->Length);
    }
    return true;
}

std::optional<std::string> Utf8ToCp1250(std::string_view text)
{
    std::string encoded;
    encoded.reserve(text.size());
    while (!text.empty()) {
        const std::optional<Decoded> first = FirstCharacter(text);
        if (!first)
            return std::nullopt;
        const std::optional<char> byte = Cp1250Of(first->Character);
        if (!byte)
            return std::nullopt;
        encoded += *byte;
        text.remove_prefix(first->Length);
    }
    return encoded;
}

std::vector<std::string> Utf8Readings(std::string_view text)
{
    const bool ascii = std::ranges::all_of(text, IsAscii);
    if (ascii || !IsUtf8(text))
        return {ascii ? std::string(text) : Cp1250ToUtf8(text)};
    const bool lettersInCodePage =
        std::ranges::all_of(text, [](char byte) { return IsAscii(byte) || Letters[static_cast<unsigned char>(byte)]; });
    std::vector<std::string> readings{std::string(text), Cp1250ToUtf8(text)};
    if (lettersInCodePage && !Utf8ToCp1250(text))
        std::ranges::reverse(readings);
    return readings;
}

bool IsUtf16(std::string_view content)
{
    return content.starts_with("\xFF\xFE") || content.starts_with("\xFE\xFF");
}

std::string Cp1250TextOfFile(std::string_view content, std::string_view separators)
{
    std::string_view utf8 = WithoutByteOrderMark(content);
    if (utf8.size() == content.size())
        return std::string(content);
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::string_view piece = utf8.substr(0, utf8.find_first_of(separators));
        text += Utf8ToCp1250(piece).value_or(std::string(piece));
        text += utf8.substr(piece.size(), 1);
        utf8.remove_prefix(std::min(piece.size() + 1, utf8.size()));
    }
    return text;
}

std::string FoldedCase(std::string_view text, bool utf8)
{
    std::string folded(text);
    if (utf8)
        FoldUtf8(folded);
    else
        std::ranges::transform(folded, folded.begin(), SmallLetterOf);
    return folded;
}

} // namespace kv
