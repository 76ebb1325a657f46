#pragma once

#include <string>
#include <string_view>
#include <vector>

// Byte strings. "No case" folds letters as Windows does in code page 1250, whatever the locale: A to Z, and each pair
// such as Ł ł. Two texts are compared as UTF-8 when both are UTF-8, else as code page 1250.
namespace kv {

bool EqualsNoCase(std::string_view a, std::string_view b);

/// What all texts that are equal without regard to case have in common, to look them up by: two texts whose keys
/// differ are never EqualsNoCase, while those of one key still have to be compared.
std::string NoCaseKey(std::string_view text);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);

/// The position of the first occurrence of `part`, or npos.
std::size_t FindNoCase(std::string_view text, std::string_view part);

bool Contains(std::string_view text, std::string_view part);

/// The text without blanks, tabs and line ends at either end.
std::string_view Trim(std::string_view text);

/// The text behind the UTF-8 byte-order mark that some editors put at the start of a file, or all of it.
std::string_view WithoutByteOrderMark(std::string_view text);

/// The lines of a text of any length, without their LF or CR LF. A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

/// The pieces between separators. A run of separators counts as one, so no piece is empty.
std::vector<std::string_view> Tokenize(std::string_view text, std::string_view separators);

} // namespace kv
