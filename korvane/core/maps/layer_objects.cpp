#include "korvane/core/maps/layer_objects.h"

#include "korvane/core/maps/object_files.h"
#include "korvane/core/maps/transforms.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"

#include <algorithm>
#include <iterator>

namespace kv {
namespace {

bool HasObjectFile(LayerType type)
{
    return type != LayerType::Elevation && type != LayerType::Empty && type != LayerType::Clutter;
}

template <class Object>
void MoveToEnd(std::vector<Object> objects, std::vector<Object>& list)
{
    std::ranges::move(objects, std::back_inserter(list));
}

template <class Object>
void RemoveAt(std::vector<Object>& list, std::size_t index)
{
    if (index < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

/// Why the object file of a layer, read so, gives no objects although it is there; empty when it gives them or is
/// missing.
std::string ReadFaultOf(const TMapLayer& layer, const std::optional<std::string>& content)
{
    if (!content) {
        std::error_code error;
        return fs::exists(ResolvePath(layer.FilePath), error) ? "it cannot be read." : "";
    }
    return layer.Type == LayerType::Points && IsUtf16(*content) ? std::string(Utf16Refusal) : "";
}

/// The content of a file that a polyline is to be appended to. Throws Error when it could not be read back from there.
std::string ReadAppendable(const fs::path& path)
{
    if (!FileExists(path))
        return {};
    std::optional<std::string> content = ReadFile(path);
    if (!content)
        throw Error("Cannot read " + ReadablePath(path));
    std::string_view rest = *content;
    TakePolylines(rest);
    if (!rest.empty())
        throw Error("Cannot add to " + ReadablePath(path) + ": it is not a whole file of map objects.");
    return std::move(*content);
}

std::optional<ScreenPoint> PlacePoint(const LoadedMap& map, MapPoint point, bool inDegrees, const CellsToPixels& view)
{
    if (map.ElevationLayer == nullptr || (inDegrees && !map.CoordPluginModule))
        return std::nullopt;
    if (inDegrees)
        point = GeoToMapPoint(map, {point.x, point.y});
    const MapHeader& header = map.LoadedMapHeader;
    const double col = (static_cast<double>(point.x) - header.X0) / header.dX - view.OriginCol;
    const double row = header.rows - (static_cast<double>(point.y) - header.Y0) / header.dY - view.OriginRow;
    return PixelAt(col * view.ScaleX + 0.5, row * view.ScaleY + 0.5);
}

} // namespace

void LoadLayerObjects(TMapLayer& layer)
{
    layer.ObjectsUnread = false;
    layer.ReadFault.clear();
    if (!HasObjectFile(layer.Type))
        return;
    const std::optional<std::string> read = ReadFile(layer.FilePath);
    layer.ReadFault = ReadFaultOf(layer, read);
    layer.ObjectsUnread = !read || !layer.ReadFault.empty();
    if (layer.ObjectsUnread)
        return;
    const std::string& content = *read;
    std::string_view rest = content;
    if (layer.Type == LayerType::Points)
        MoveToEnd(ParseObjectLines(content), layer.Objects);
    else
        MoveToEnd(TakePolylines(rest), layer.Polylines);
}

void ReloadLayerObjects(TMapLayer& layer)
{
    layer.Polylines.clear();
    layer.Objects.clear();
    LoadLayerObjects(layer);
}

void RequireObjectsEditable(const TMapLayer& layer)
{
    if (!layer.ReadFault.empty())
        throw Error("Cannot change the objects in " + ReadablePath(layer.FilePath) + ": " + layer.ReadFault);
}

std::string UnreadFileLine(std::string_view layerName, const TMapLayer& layer)
{
    std::string line = "\n" + Cp1250ToUtf8(layerName) + ": " + ReadablePath(layer.FilePath);
    if (!layer.ReadFault.empty())
        line += ": " + layer.ReadFault;
    return line;
}

void SaveLayerObjects(const TMapLayer& layer)
{
    RequireObjectsEditable(layer);
    std::string content;
    if (layer.Type == LayerType::Points) {
        for (const UserObject& object : layer.Objects)
            content += FormatObjectLine(object, layer.Geographic);
    } else if (layer.Type == LayerType::Polylines || layer.Type == LayerType::Polygons) {
        for (const MapPolyline& polyline : layer.Polylines)
            AppendPolylineRecord(content, polyline);
    } else {
        return;
    }
    WriteFile(layer.FilePath, content);
}

void AppendPolylineToFile(TMapLayer& layer, std::size_t index, const fs::path& target)
{
    // The next save of the layer would write over the moved polyline.
    std::error_code error;
    if (fs::equivalent(ResolvePath(target), ResolvePath(layer.FilePath), error))
        throw Error("Cannot move an object to the file of its own layer.");
    std::string content = ReadAppendable(target);
    AppendPolylineRecord(content, layer.Polylines.at(index));
    WriteFile(target, content);
    RemoveAt(layer.Polylines, index);
}

void MoveLayerObject(TMapLayer& from, std::size_t index, TMapLayer& to)
{
    RequireObjectsEditable(to);
    MapPolyline polyline = std::move(from.Polylines.at(index));
    RemoveAt(from.Polylines, index);
    to.Polylines.push_back(std::move(polyline));
}

void RemoveLayerObject(TMapLayer& layer, std::size_t index)
{
    if (layer.Type == LayerType::Points)
        RemoveAt(layer.Objects, index);
    else
        RemoveAt(layer.Polylines, index);
}

std::vector<ScreenPoint> PolylineToScreen(const LoadedMap& map, const TMapLayer& layer, const MapPolyline& polyline,
                                          const CellsToPixels& view)
{
    std::vector<ScreenPoint> pixels;
    pixels.reserve(polyline.Points.size());
    for (const MapPoint point : polyline.Points) {
        if (const std::optional<ScreenPoint> pixel = PlacePoint(map, point, layer.Geographic, view))
            pixels.push_back(*pixel);
    }
    return pixels;
}

std::optional<ScreenObject> PointToScreen(const LoadedMap& map, const TMapLayer& layer, const UserObject& object,
                                          const CellsToPixels& view)
{
    const auto pixel = PlacePoint(map, {object.X, object.Y}, layer.Geographic || object.HoldsDegrees(), view);
    if (!pixel)
        return std::nullopt;
    return ScreenObject{*pixel, LimitedPixels(object.Size * view.ScaleY)};
}

} // namespace kv
