#pragma once

#include <optional>
#include <string>
#include <string_view>

// Code page 1250, the encoding of all text in Korvane's files.
namespace kv {

/// Every byte has a character, so that any text read from a file survives being shown and stored again.
std::string Cp1250ToUtf8(std::string_view text);

/// Whether the text is well-formed UTF-8.
bool IsUtf8(std::string_view text);

/// Nothing when the text is not UTF-8 or holds a character that the code page lacks.
std::optional<std::string> Utf8ToCp1250(std::string_view text);

/// The text with its capitals made small as Windows folds the letters of the code page: A to Z, and each pair such as
/// Ł ł, Ś ś or Ő ő. `utf8`: the text is UTF-8, else it is in the code page. Letters without a pair, such as ß, and
/// every other character stay as they are, and so does the length.
std::string FoldedCase(std::string_view text, bool utf8);

} // namespace kv
