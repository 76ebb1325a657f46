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

} // namespace kv
