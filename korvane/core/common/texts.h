#pragma once

#include "platform/paths.h"

#include <string>
#include <string_view>

namespace kv {

/// One value in a printf format such as "%.1f".
std::string FormatFloatText(const char* format, float value);

std::string YesNoText(bool value);

/// Eight hexadecimal digits of the milliseconds since local midnight.
std::string TimeStampId();

/// The text without any occurrence of the character.
std::string RemoveChar(std::string_view text, char character);

/// The extension may be given with or without its point.
fs::path ReplaceExtension(const fs::path& path, std::string_view extension);

} // namespace kv
