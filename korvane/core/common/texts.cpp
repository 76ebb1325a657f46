#include "korvane/core/common/texts.h"

#include "platform/number_text.h"
#include "platform/process.h"

namespace kv {

std::string FormatFloatText(const char* format, float value)
{
    return Format(format, static_cast<double>(value));
}

std::string YesNoText(bool value)
{
    return value ? "Yes" : "No";
}

std::string TimeStampId()
{
    return Format("%08X", static_cast<unsigned>(MillisecondsSinceLocalMidnight()));
}

std::string RemoveChar(std::string_view text, char character)
{
    std::string removed(text);
    std::erase(removed, character);
    return removed;
}

fs::path ReplaceExtension(const fs::path& path, std::string_view extension)
{
    return fs::path(path).replace_extension(extension);
}

} // namespace kv
