#pragma once

#include "korvane/core/maps/loaded_map.h"

#include <optional>
#include <string>

// Positions between the pixels of the map view at `zoom` pixels per cell, the map's grid and degrees. What needs the
// coordinate plug-in gives nothing while none is bound.
namespace kv {

MapPoint ScreenToMap(const LoadedMap& map, ScreenPoint pixel, float zoom);

/// Limited to FarthestPixel.
std::optional<ScreenPoint> GeoToScreen(const LoadedMap& map, GeoPoint position, float zoom);

std::optional<MapPoint> GeoToMap(const LoadedMap& map, GeoPoint position);
std::optional<GeoPoint> MapToGeo(const LoadedMap& map, MapPoint point);

/// The same, for a position that is to be stored or calculated with: they throw Error while no plug-in is bound.
MapPoint GeoToMapPoint(const LoadedMap& map, GeoPoint position);
GeoPoint MapPointToGeo(const LoadedMap& map, MapPoint point);

/// What the user is told when a map has no coordinate plug-in, and the message of that Error.
std::string NoCoordinatesMessage(const LoadedMap& map);

/// The plug-in's own texts of a position.
struct PositionTexts {
    std::string X;
    std::string Y;
};
std::optional<PositionTexts> MakePositionTexts(const LoadedMap& map, MapPoint point);

/// In metres, on a sphere.
double GreatCircleDistance(GeoPoint from, GeoPoint to);

/// The bearing clockwise from north in radians, 0 to 2 pi.
double GreatCircleAzimuth(GeoPoint from, GeoPoint to);

/// The rise of the earth in metres at `d1` and `d2` metres from the ends of a path, for an earth-radius factor `k`.
double ProfileBulge(float d1, float d2, float k);

} // namespace kv
