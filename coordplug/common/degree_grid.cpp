#include "coordplug/common/degree_grid.h"

#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"

#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double ArcSecondsPerHalfTurn = 648000;

// The letter of a positive angle, then that of a negative one.
constexpr std::string_view EastWest = "EW";
constexpr std::string_view NorthSouth = "NS";

struct Dms {
    int Degrees;
    int Minutes;
    int Seconds;
};

Dms Rad2DMS(float radians, Seconds seconds)
{
    const double arcSeconds = std::abs(radians) / std::numbers::pi * ArcSecondsPerHalfTurn;
    const int total = TruncToInt(arcSeconds + (seconds == Seconds::Rounded ? 0.5 : 0));
    return {total / 3600, total / 60 % 60, total % 60};
}

std::string AngleText(float radians, std::string_view letters, Seconds seconds)
{
    const Dms angle = Rad2DMS(radians, seconds);
    return Format("%d%c%02d'%02d\"", angle.Degrees, letters[radians > 0 ? 0 : 1], angle.Minutes, angle.Seconds);
}

double LeadingDigits(std::string_view text)
{
    text = Trim(text);
    return LeadingInt(text.substr(0, text.find_first_not_of("0123456789")));
}

std::optional<float> ParseAngle(std::string_view text, std::string_view letters)
{
    const std::size_t letter = text.find_first_of(letters);
    const std::size_t minuteMark = text.find('\'', letter);
    if (text.find('"', minuteMark) == std::string_view::npos)
        return std::nullopt;
    const double seconds = LeadingDigits(text) * 3600 + LeadingDigits(text.substr(letter + 1)) * 60 +
                           LeadingDigits(text.substr(minuteMark + 1));
    const double radians = seconds * (1.0 / 3600) * RadiansPerDegree;
    return static_cast<float>(text[letter] == letters[0] ? radians : -radians);
}

} // namespace

CoordTexts DegreeGrid::TextsOf(TCoords position)
{
    const TCoords geographic = ToGeographic(position);
    return {AngleText(geographic.x, EastWest, seconds_), AngleText(geographic.y, NorthSouth, seconds_)};
}

std::optional<TCoords> DegreeGrid::PositionOf(std::string_view textX, std::string_view textY)
{
    const std::optional<float> longitude = ParseAngle(textX, EastWest);
    const std::optional<float> latitude = ParseAngle(textY, NorthSouth);
    if (!longitude || !latitude)
        return std::nullopt;
    return ToGrid({*longitude, *latitude});
}

} // namespace kv
