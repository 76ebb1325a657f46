#include "korvane/core/common/user_interface.h"
#include "korvane/core/environ/model_loading.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project.h"

namespace kv {
namespace {

constexpr std::string_view NoClutterMessage =
    "Project map does not contain clutter information.\nYou have to select clutter type";

struct Range {
    double Min = 0;
    double Max = 0;

    bool Holds(double value) const { return Min <= value && value <= Max; }
};

constexpr Range StationHeights{1, 1000};
constexpr Range ReceiverHeights{0.5, 40};

bool Refuse(UserInterface& ui, std::string_view reason)
{
    ui.ShowMessage(MessageKind::Error, reason);
    return false;
}

/// In MHz; 0 to 0 for a model that is not registered or does not load.
Range GetModelFrequencyRange(const Environment& env, std::string_view method)
{
    float fmin = 0;
    float fmax = 0;
    if (const std::optional<ModelPlugin> plugin = LoadModelPlugin(env, method))
        plugin->GetFrequencyRange(&fmin, &fmax);
    return {fmin, fmax};
}

bool LacksClutter(const LoadedMap& map, int terrainUsage)
{
    return terrainUsage == AutoTerrainUsage && !HasClutterLayer(map);
}

bool IsOnMap(const MapHeader& header, MapPoint point)
{
    return Range{header.X0, header.X0 + header.cols * double{header.dX}}.Holds(point.x) &&
           Range{header.Y0, header.Y0 + header.rows * double{header.dY}}.Holds(point.y);
}

} // namespace

bool TProject::Validate(const LoadedMap& map, UserInterface& ui) const
{
    if (Name.empty())
        return Refuse(ui, "Project name must not be empty");
    if (Map.empty())
        return Refuse(ui, "Map not selected");
    if (!GetModelFrequencyRange(env_, Method).Holds(F))
        return Refuse(ui, "Frequency out of range");
    if (LacksClutter(map, Options))
        return Refuse(ui, NoClutterMessage);
    return true;
}

bool TBaseStation::Validate(const LoadedMap& map, UserInterface& ui) const
{
    if (Name.empty())
        return Refuse(ui, "Base station name must not be empty");
    if (Antenna.empty())
        return Refuse(ui, "Antenna not selected");
    if (!StationHeights.Holds(H))
        return Refuse(ui, "Antenna height out of range");

    // Without a coordinate plug-in no position could pass, and the user could never leave the station's node.
    const std::optional<MapPoint> point = GeoToMap(map, Position());
    if (point && !IsOnMap(map.LoadedMapHeader, *point))
        return Refuse(ui, "Base station located outside map boundries");
    return true;
}

bool TReceiver::Validate(const TProject& project, const Environment& env, const LoadedMap& map, UserInterface& ui) const
{
    if (Name.empty())
        return Refuse(ui, "Receiver class name must not be empty");
    if (!ReceiverHeights.Holds(H))
        return Refuse(ui, "Receiver height out of range");
    if (!GetModelFrequencyRange(env, Method).Holds(project.F))
        return Refuse(ui, "Selected propagation is not suitable for the project frequency");
    if (!LineOfSight && LacksClutter(map, Options))
        return Refuse(ui, NoClutterMessage);
    return true;
}

} // namespace kv
