#pragma once

#include "korvane/core/common/colour.h"
#include "korvane/core/common/geometry.h"
#include "platform/paths.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kv {

/// The codes of the map-layer file, which may also hold others.
enum class LayerType : int { Elevation = 0, Polylines = 1, Polygons = 2, Points = 3, Empty = 4, Clutter = 20 };

/// A line or an area: map coordinates, or degrees in a geographic layer.
struct MapPolyline {
    std::vector<MapPoint> Points;
};

/// A named point.
struct UserObject {
    std::string Name;
    float X = 0; ///< Degrees in a geographic layer or when HoldsDegrees, else map coordinates.
    float Y = 0;
    int Size = 3;      ///< Of the text.
    int Alignment = 0; ///< 0 left, 1 centre, 2 right.
    int Rotation = 0;  ///< Tenths of a degree, anticlockwise.

    /// Its file gave the position as decimals. It is saved so again, where whole seconds would move it.
    bool HasDecimalPosition = false;

    /// No map grid comes this close to its origin, so such small values are degrees in any layer.
    bool HoldsDegrees() const;
};

/// One layer of a map, or the user objects of a project.
struct TMapLayer {
    bool Visible = true;
    bool Geographic = false;
    fs::path FilePath;
    LayerType Type = LayerType::Empty;
    FileColour Color = 0;
    FileColour OutColor = 0;
    int LineWidth = 10; ///< Tenths of a point.
    int LineStyle = 0;  ///< 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none.
    int Fill = 7;       ///< 0 solid, 1 clear, 2 to 7 hatches, negative the dot pattern.
    int Shape = 0;      ///< Of a point's symbol.
    int Size = 3;       ///< Of a point's symbol.
    std::string FontName;
    int FontStyle = 0; ///< 1 bold, 2 italic.

    std::vector<MapPolyline> Polylines; ///< Of a layer of polylines or polygons.
    std::vector<UserObject> Objects;    ///< Of a layer of points.

    /// The layer has an object file, which was missing or could not be read when its objects were loaded.
    bool ObjectsUnread = false;

    /// Why the object file, which is there, could not be read, as "it cannot be read."; empty when it was read or is
    /// missing. Such a layer takes no objects, so that its file is not written over.
    std::string ReadFault;
};

struct LayerNode {
    std::string Text;
    std::unique_ptr<TMapLayer> Layer; ///< None in the map's own node.
    std::vector<LayerNode> Children;
};

/// What the map-layer window shows. The first root is the map.
struct TLayerTree {
    std::vector<LayerNode> Roots;

    /// The map's layers in drawing order: the children of the first root. Each has a Layer.
    std::span<const LayerNode> Layers() const;
};

} // namespace kv
