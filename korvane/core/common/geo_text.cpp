#include "korvane/core/common/geo_text.h"

#include "platform/number_text.h"
#include "platform/numeric.h"

#include <cmath>

namespace kv {
namespace {

struct Axis {
    char Positive;
    char Negative;
    int DegreeDigits;
};

constexpr Axis Longitude{'E', 'W', 3};
constexpr Axis Latitude{'N', 'S', 2};

std::string FormatDegrees(float degrees, Axis axis)
{
    const int seconds = TruncToInt(std::abs(degrees) * 3600.0 + 0.5);
    return Format("%0*d%c%02d.%02d", axis.DegreeDigits, seconds / 3600, degrees > 0 ? axis.Positive : axis.Negative,
                  seconds / 60 % 60, seconds % 60);
}

/// The number behind the mark that the text begins with, or 0.
int TakeField(std::string_view& text, char mark)
{
    if (!text.starts_with(mark))
        return 0;
    text.remove_prefix(1);
    return TakeInt(text).value_or(0);
}

double ParseDegrees(std::string_view text, Axis axis, char secondsMark)
{
    const bool positive = text.find(axis.Positive) != std::string_view::npos;
    const int degrees = TakeInt(text).value_or(0);
    const int minutes = TakeField(text, positive ? axis.Positive : axis.Negative);
    const int seconds = TakeField(text, secondsMark);
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    return positive ? value : -value;
}

} // namespace

std::string FormatLongitude(float degrees)
{
    return FormatDegrees(degrees, Longitude);
}

std::string FormatLatitude(float degrees)
{
    return FormatDegrees(degrees, Latitude);
}

double ParseLongitude(std::string_view text)
{
    return ParseDegrees(text, Longitude, '.');
}

double ParseLatitude(std::string_view text)
{
    return ParseDegrees(text, Latitude, '.');
}

double ParseLongitudeDms(std::string_view text)
{
    return ParseDegrees(text, Longitude, '\'');
}

double ParseLatitudeDms(std::string_view text)
{
    return ParseDegrees(text, Latitude, '\'');
}

} // namespace kv
