#pragma once

#include "korvane/core/maps/loaded_map.h"
#include "korvane/core/maps/raster.h"

#include <optional>
#include <vector>

// The elevation and clutter grids, read from their files on demand. A position's cell is found by truncation.
namespace kv {

/// Throws Error when the file does not open, describes no grid, or lacks most of the cells that it claims. The few that
/// it may lack read as nodata.
MapHeader ReadElevationHeader(const fs::path& path);

/// Empty without an elevation layer.
fs::path GetElevationFileName(const LoadedMap& map);

bool HasClutterLayer(const LoadedMap& map);

/// A raster of the map's size.
Raster NewRaster(const LoadedMap& map, int fill);

/// The heights in classes 0 to 63, or NoDataClass. Nothing without an elevation layer; throws Error when its file does
/// not open.
std::optional<Raster> LoadElevationPreview(const LoadedMap& map);

/// In metres; the header's nodata off the grid or when the file cannot be read.
float GetHeightAt(const LoadedMap& map, MapPoint point);

/// The heights one grid spacing apart, from `from` up to but without `to`, or until the line leaves the grid.
std::vector<float> GetTerrainProfile(const LoadedMap& map, MapPoint from, MapPoint to);

/// The clutter codes, 0 to 255, of the same samples; empty without a clutter file.
std::vector<int> GetClutterProfile(const LoadedMap& map, MapPoint from, MapPoint to);

} // namespace kv
