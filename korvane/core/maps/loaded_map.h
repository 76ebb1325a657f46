#pragma once

#include "coordplug/coordinate_plugin.h"
#include "korvane/core/environ/environment.h"
#include "korvane/core/maps/map_layer.h"
#include "maplib/map_format.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

/// The map of the open project: its layers, the geometry of its grids and its coordinate system.
struct LoadedMap {
    /// Describes a grid exactly while there is an ElevationLayer; all zero otherwise.
    MapHeader LoadedMapHeader{};

    TLayerTree LayerTree;
    fs::path LayerFileDir;
    const TMapLayer* ElevationLayer = nullptr; ///< Owned by LayerTree.
    std::unique_ptr<TMapLayer> ClutterLayer;   ///< It has no node.

    /// None without an ElevationLayer, or when the settings name no usable plug-in for its coordinate system.
    std::optional<CoordinatePlugin> CoordPluginModule;

    /// What the user must be told about a map-layer file that was not read whole; empty when it was.
    std::string Damage;

    /// What the user must be told about the layers whose object files are missing or cannot be read; empty when there
    /// are none. Such a layer stays in the map, without objects.
    std::string UnreadLayers;
};

/// The first line of LoadedMap::UnreadLayers.
inline constexpr std::string_view UnreadLayersHeading = "The files of these map layers are missing or cannot be read:";

/// Replaces the map by that of a map-layer file. False, and no map, when the file does not open. A damaged file gives
/// the layers that can be read, and its Damage says so. Throws Error when the elevation file does not open or describes
/// no grid; the layers before it then stay. Throws Error too, and changes nothing, when the map-layer file is saved as
/// UTF-16.
bool LoadLayerFile(LoadedMap& map, const Environment& env, const fs::path& path);

/// Leaves no map.
void FreeAllLayers(LoadedMap& map);

/// Writes the object files of all layers of that type. A layer whose file could not be read and that has been given no
/// objects since is passed over, so that its file is neither created nor emptied. Throws the Error of the first that
/// fails, after trying all.
void SaveAllLayersOfType(const LoadedMap& map, LayerType type);

} // namespace kv
