#include "korvane/core/common/colour.h"

#include "platform/number_text.h"

#include <charconv>

namespace kv {

std::string ColorToText(FileColour colour)
{
    return Format("#%06X", colour);
}

std::optional<FileColour> TextToColor(std::string_view text)
{
    FileColour colour = 0;
    if (!text.starts_with('#') ||
        std::from_chars(text.data() + 1, text.data() + text.size(), colour, 16).ec != std::errc())
        return std::nullopt;
    return colour;
}

} // namespace kv
