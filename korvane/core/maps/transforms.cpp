#include "korvane/core/maps/transforms.h"

#include "korvane/core/maps/pixels.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/numeric.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

constexpr double EarthRadiusM = 6371000;

/// Twice the earth's radius, as profiles are drawn with it.
constexpr double BulgeDiameterM = 12.74e6;

template <class Position>
Position Required(const LoadedMap& map, const std::optional<Position>& position)
{
    if (!position)
        throw Error(NoCoordinatesMessage(map));
    return *position;
}

} // namespace

MapPoint ScreenToMap(const LoadedMap& map, ScreenPoint pixel, float zoom)
{
    const MapHeader& header = map.LoadedMapHeader;
    const double dX = header.dX;
    const double dY = header.dY;
    return {static_cast<float>(pixel.x * dX / zoom + header.X0),
            static_cast<float>(header.rows * dY + header.Y0 - pixel.y * dY / zoom)};
}

std::optional<ScreenPoint> GeoToScreen(const LoadedMap& map, GeoPoint position, float zoom)
{
    const std::optional<MapPoint> point = GeoToMap(map, position);
    if (!point)
        return std::nullopt;
    const MapHeader& header = map.LoadedMapHeader;
    return PixelAt((static_cast<double>(point->x) - header.X0) / header.dX * zoom,
                   (header.rows - (static_cast<double>(point->y) - header.Y0) / header.dY) * zoom);
}

std::optional<MapPoint> GeoToMap(const LoadedMap& map, GeoPoint position)
{
    if (!map.CoordPluginModule)
        return std::nullopt;
    const TCoords radians{static_cast<float>(position.Longitude * RadiansPerDegree),
                          static_cast<float>(position.Latitude * RadiansPerDegree)};
    TCoords grid{};
    map.CoordPluginModule->ConvertTo(&radians, &grid);
    return MapPoint{grid.x, grid.y};
}

std::optional<GeoPoint> MapToGeo(const LoadedMap& map, MapPoint point)
{
    if (!map.CoordPluginModule)
        return std::nullopt;
    const TCoords grid{point.x, point.y};
    TCoords radians{};
    map.CoordPluginModule->ConvertFrom(&grid, &radians);
    return GeoPoint{radians.x * DegreesPerRadian, radians.y * DegreesPerRadian};
}

MapPoint GeoToMapPoint(const LoadedMap& map, GeoPoint position)
{
    return Required(map, GeoToMap(map, position));
}

GeoPoint MapPointToGeo(const LoadedMap& map, MapPoint point)
{
    return Required(map, MapToGeo(map, point));
}

std::string NoCoordinatesMessage(const LoadedMap& map)
{
    if (map.ElevationLayer == nullptr)
        return "Positions cannot be converted without a map that has an elevation layer.";
    return "Positions cannot be converted: section [System] of korvane.ini names no usable plug-in for the map's "
           "coordinate system \"" +
           Cp1250ToUtf8(FieldText(map.LoadedMapHeader.name)) + "\".";
}

std::optional<PositionTexts> MakePositionTexts(const LoadedMap& map, MapPoint point)
{
    if (!map.CoordPluginModule)
        return std::nullopt;
    const TCoords grid{point.x, point.y};
    std::array<char, CoordTextSize> x{};
    std::array<char, CoordTextSize> y{};
    map.CoordPluginModule->MakeText(&grid, x.data(), y.data());
    return PositionTexts{std::string(FieldText(x)), std::string(FieldText(y))};
}

double GreatCircleDistance(GeoPoint from, GeoPoint to)
{
    const double lat1 = from.Latitude * RadiansPerDegree;
    const double lat2 = to.Latitude * RadiansPerDegree;
    const double dLon = (to.Longitude - from.Longitude) * RadiansPerDegree;
    const double cosine = std::sin(lat1) * std::sin(lat2) + std::cos(lat1) * std::cos(lat2) * std::cos(dLon);
    return EarthRadiusM * std::acos(std::clamp(cosine, -1.0, 1.0));
}

double GreatCircleAzimuth(GeoPoint from, GeoPoint to)
{
    const double lat1 = from.Latitude * RadiansPerDegree;
    const double lat2 = to.Latitude * RadiansPerDegree;
    const double dLon = (to.Longitude - from.Longitude) * RadiansPerDegree;
    if (dLon == 0)
        return lat2 > lat1 ? 0 : std::numbers::pi;
    const double east = std::sin(dLon) * std::cos(lat2);
    const double north = std::cos(lat1) * std::sin(lat2) - std::sin(lat1) * std::cos(lat2) * std::cos(dLon);
    const double bearing = std::atan2(east, north);
    return bearing < 0 ? bearing + 2 * std::numbers::pi : bearing;
}

double ProfileBulge(float d1, float d2, float k)
{
    return static_cast<double>(d1) * d2 / (BulgeDiameterM * k);
}

} // namespace kv
