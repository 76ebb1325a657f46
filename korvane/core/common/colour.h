#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// 0x00BBGGRR, as project and layer files hold it: red is 0x0000FF.
using FileColour = std::uint32_t;

/// 0x00RRGGBB, as the display palettes hold it.
using RgbColour = std::uint32_t;

/// Turns either kind of colour into the other.
constexpr std::uint32_t SwapRedBlue(std::uint32_t colour)
{
    return (colour & 0xFF) << 16 | (colour & 0xFF00) | (colour >> 16 & 0xFF);
}

/// "#" and six hexadecimal digits.
std::string ColorToText(FileColour colour);

/// Nothing when the text does not begin with "#" and a hexadecimal digit.
std::optional<FileColour> TextToColor(std::string_view text);

} // namespace kv
