#pragma once

#include "korvane/core/maps/map_layer.h"

#include <string>
#include <string_view>
#include <vector>

// The two formats of a layer's object file.
namespace kv {

/// The binary format: per polyline a 32-bit count and that many pairs of floats. Reads the whole records at the start
/// of `bytes` and moves `bytes` behind them.
std::vector<MapPolyline> TakePolylines(std::string_view& bytes);
void AppendPolylineRecord(std::string& bytes, const MapPolyline& polyline);

/// The text format: lines of "X,Y,size - 3,alignment,rotation,name". Comments and incomplete lines are skipped.
std::vector<UserObject> ParseObjectLines(std::string_view text);

/// With its line end. Throws Error when the name cannot be stored.
std::string FormatObjectLine(const UserObject& object, bool geographic);

} // namespace kv
