#include "korvane/core/maps/object_files.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/storable_text.h"
#include "platform/binary.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/numeric.h"
#include "platform/text.h"

#include <cstdint>
#include <optional>

namespace kv {
namespace {

static_assert(sizeof(MapPoint) == 8, "points are read and written as they lie in memory");

/// A file holds an object's text size less this.
constexpr double SizeOffset = 3;

enum ObjectField { FieldX, FieldY, FieldSize, FieldAlignment, FieldRotation, FieldName, FieldCount };

std::optional<MapPolyline> TakePolyline(std::string_view& bytes)
{
    std::string_view rest = bytes;
    std::uint32_t count = 0; // A negative count reads as more points than any file holds.
    if (!TakeRecord(rest, count) || count > rest.size() / sizeof(MapPoint))
        return std::nullopt;
    MapPolyline polyline{std::vector<MapPoint>(count)};
    for (MapPoint& point : polyline.Points)
        TakeRecord(rest, point);
    bytes = rest;
    return polyline;
}

std::optional<double> LongitudeIn(std::string_view field)
{
    if (field.find_first_of("EW") == std::string_view::npos)
        return std::nullopt;
    return Contains(field, "'") ? ParseLongitudeDms(field) : ParseLongitude(field);
}

std::optional<double> LatitudeIn(std::string_view field)
{
    if (field.find_first_of("NS") == std::string_view::npos)
        return std::nullopt;
    return Contains(field, "'") ? ParseLatitudeDms(field) : ParseLatitude(field);
}

UserObject ObjectOf(const std::vector<std::string_view>& fields)
{
    const std::optional<double> longitude = LongitudeIn(fields[FieldX]);
    const std::optional<double> latitude = LatitudeIn(fields[FieldY]);
    return {.Name = std::string(fields[FieldName]),
            .X = static_cast<float>(longitude.value_or(LeadingDouble(fields[FieldX]))),
            .Y = static_cast<float>(latitude.value_or(LeadingDouble(fields[FieldY]))),
            .Size = TruncToInt(LeadingInt(fields[FieldSize]) + SizeOffset),
            .Alignment = LeadingInt(fields[FieldAlignment]),
            .Rotation = LeadingInt(fields[FieldRotation]),
            .HasDecimalPosition = !longitude || !latitude};
}

std::string PositionText(const UserObject& object, bool geographic)
{
    if (geographic && object.HoldsDegrees() && !object.HasDecimalPosition)
        return FormatLongitude(object.X) + ',' + FormatLatitude(object.Y);
    return Format("%.6f,%.6f", object.X, object.Y);
}

} // namespace

std::vector<MapPolyline> TakePolylines(std::string_view& bytes)
{
    std::vector<MapPolyline> polylines;
    while (std::optional<MapPolyline> polyline = TakePolyline(bytes))
        polylines.push_back(std::move(*polyline));
    return polylines;
}

void AppendPolylineRecord(std::string& bytes, const MapPolyline& polyline)
{
    AppendRecord(bytes, static_cast<std::int32_t>(polyline.Points.size()));
    for (const MapPoint& point : polyline.Points)
        AppendRecord(bytes, point);
}

std::vector<UserObject> ParseObjectLines(std::string_view text)
{
    std::vector<UserObject> objects;
    const std::string lines = Cp1250TextOfFile(text, ",\r\n");
    for (const std::string_view line : SplitLines(lines)) {
        const std::vector<std::string_view> fields = Tokenize(line, ",");
        if (!line.starts_with(';') && fields.size() >= FieldCount)
            objects.push_back(ObjectOf(fields));
    }
    return objects;
}

std::string FormatObjectLine(const UserObject& object, bool geographic)
{
    RequireStorable(object.Name, TextPlace::ObjectName);
    return PositionText(object, geographic) + Format(",%d,%d,%d,%s\r\n", TruncToInt(object.Size - SizeOffset),
                                                     object.Alignment, object.Rotation, object.Name.c_str());
}

} // namespace kv
