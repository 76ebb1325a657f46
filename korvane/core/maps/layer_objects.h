#pragma once

#include "korvane/core/maps/loaded_map.h"
#include "korvane/core/maps/pixels.h"

#include <cstddef>
#include <optional>
#include <vector>

// The objects of vector layers: their files, and their places in a drawing.
namespace kv {

/// Appends the objects of the layer's file. A file that does not open adds none, and sets ObjectsUnread; one that is
/// there all the same, or a text saved as UTF-16, also sets ReadFault.
void LoadLayerObjects(TMapLayer& layer);
void ReloadLayerObjects(TMapLayer& layer);

/// Throws Error naming the file when the layer has a ReadFault: its objects are not known, and a save would lose them.
void RequireObjectsEditable(const TMapLayer& layer);

/// The line of a warning that names a layer whose file is missing or cannot be read, with a line break before it.
std::string UnreadFileLine(std::string_view layerName, const TMapLayer& layer);

/// Rewrites the layer's file. Throws Error when the layer has a ReadFault, a name cannot be stored or the write fails;
/// the old file then stands.
void SaveLayerObjects(const TMapLayer& layer);

/// Moves a polyline from the layer to the end of an object file. Throws Error, and then the layer keeps it.
void AppendPolylineToFile(TMapLayer& layer, std::size_t index, const fs::path& target);

/// Moves a polyline to the end of another layer. Throws the Error of RequireObjectsEditable of that layer.
void MoveLayerObject(TMapLayer& from, std::size_t index, TMapLayer& to);

/// Removes the polyline or point, whichever the layer holds.
void RemoveLayerObject(TMapLayer& layer, std::size_t index);

/// How map cells become the pixels of a drawing.
struct CellsToPixels {
    double OriginCol = 0; ///< The cell at the drawing's top-left corner, its row counted from the northern edge.
    double OriginRow = 0;
    double ScaleX = 1; ///< Pixels per cell.
    double ScaleY = 1;
};

/// Empty when the points cannot be placed: there is no grid, or they are degrees and no plug-in is bound. A point that
/// is not a number is left out.
std::vector<ScreenPoint> PolylineToScreen(const LoadedMap& map, const TMapLayer& layer, const MapPolyline& polyline,
                                          const CellsToPixels& view);

struct ScreenObject {
    ScreenPoint Position;
    int Size = 0; ///< The object's text size, scaled like the map.
};

/// Nothing when the object cannot be placed.
std::optional<ScreenObject> PointToScreen(const LoadedMap& map, const TMapLayer& layer, const UserObject& object,
                                          const CellsToPixels& view);

} // namespace kv
