#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Code page 1250, the encoding of all text in Korvane's files.
namespace kv {

/// Every byte has a character, so that any text read from a file survives being shown and stored again.
std::string Cp1250ToUtf8(std::string_view text);

/// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

/// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> Utf8ToCp1250(std::string_view text);

/// The readings as UTF-8 of a text that one of Korvane's files holds, the likelier first. The files hold code page
/// 1250, but a name that the code page cannot spell is kept in the host's bytes. The bytes of some Polish words in the
/// code page are also well-formed UTF-8: "PÓŁNOC" reads as "PӣNOC". Such a text has both readings, and the code
/// page's comes first when its UTF-8 reading holds a character that the code page lacks while each of its bytes above
/// ASCII is a letter of the code page; "Москва" in UTF-8, whose bytes there are no such letters, stays UTF-8 first.
std::vector<std::string> Utf8Readings(std::string_view text);

/// Whether a file begins with the byte-order mark of UTF-16, as Windows editors save a text as "Unicode".
bool IsUtf16(std::string_view content);

/// The text of a file in Korvane's encoding. A file that begins with a UTF-8 byte-order mark was saved as UTF-8 by an
/// editor: each piece of it between two `separators` is converted to the code page, and a piece that the code page
/// cannot hold whole stays as it was read, as a path that only the host's bytes can spell does. Any other file is the
/// code page already.
std::string Cp1250TextOfFile(std::string_view content, std::string_view separators);

/// The text with its capitals made small as Windows folds the letters of the code page: A to Z, and each pair such as
/// Ł ł, Ś ś or Ő ő. `utf8`: the text is UTF-8, else it is in the code page. Letters without a pair, such as ß, and
/// every other character stay as they are, and so does the length.
std::string FoldedCase(std::string_view text, bool utf8);

} // namespace kv
