#include "platform/number_text.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kv {
namespace {

/// While this object lives the C library of this thread reads and writes numbers with a point.
class PointLocale {
public:
    PointLocale() : previous_(uselocale(Plain())) {}
    PointLocale(const PointLocale&) = delete;
    PointLocale& operator=(const PointLocale&) = delete;

    ~PointLocale() { uselocale(previous_); }

private:
    /// Made once: a project file of many stations formats hundreds of thousands of numbers. Threads may share it.
    static locale_t Plain()
    {
        static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
        return plain;
    }

    locale_t previous_;
};

/// Most texts that Format makes are lines of a file, which fit here and are then printed once rather than twice.
constexpr std::size_t FormatBufferSize = 512;

/// Skips what from_chars does not: blanks and a plus sign.
std::string_view NumberStart(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

} // namespace

std::optional<int> TakeInt(std::string_view& text)
{
    const std::string_view number = NumberStart(text);
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        value = number.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    text = number.substr(end - number.data());
    return value;
}

std::optional<double> TakeDouble(std::string_view& text)
{
    const std::string_view number = NumberStart(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // from_chars does not say whether the number was too large or too small.
        const PointLocale locale;
        value = std::strtod(std::string(number.data(), end).c_str(), nullptr);
    }
    text = number.substr(end - number.data());
    return value;
}

int LeadingInt(std::string_view text)
{
    return TakeInt(text).value_or(0);
}

double LeadingDouble(std::string_view text)
{
    return TakeDouble(text).value_or(0);
}

std::optional<int> ParseInt(std::string_view text)
{
    const std::string_view number = NumberStart(Trim(text));
    const char* last = number.data() + number.size();
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), last, value);
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseDouble(std::string_view text)
{
    text = Trim(text);
    const std::optional<double> value = TakeDouble(text);
    return text.empty() ? value : std::nullopt;
}

std::string ShortestText(float value)
{
    // The longest is the smallest float: a sign, "0.", 44 zeros and a digit.
    std::array<char, 64> text{};
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ptr};
}

std::string Format(const char* format, ...)
{
    const PointLocale locale;
    std::array<char, FormatBufferSize> buffer{};
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    if (length < 0)
        return {};
    if (static_cast<std::size_t>(length) < buffer.size())
        return {buffer.data(), static_cast<std::size_t>(length)};

    std::string text(length, '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace kv
