#include "korvane/core/project/project.h"

#include "korvane/core/common/geo_text.h"
#include "korvane/core/common/list_text.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/project/project_commands.h"
#include "platform/error.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/terrain.h"

namespace kv::demo {

namespace {

struct StationPlan {
    std::string_view Name;
    Spot Hill; ///< The mast stands on the highest point near it.
    std::string_view Antenna;
    int AntennaCount;
    float HeightMetres;
    float AzimuthDegrees;
    float PowerDbw;
};

constexpr std::array Stations{
    StationPlan{"Kopiec", {42.5, 57}, OmniFile, 1, 40, 0, 10},
    StationPlan{"Sowia Góra", {21.5, 42}, PanelFile, 1, 30, 355, 7},
    StationPlan{"Grodzisko", {55.3, 42.5}, PanelFile, 4, 50, 0, 7},
    StationPlan{"Patria", {66.5, 62.5}, OmniFile, 1, 30, 0, 10},
    StationPlan{"Skałka", {80, 42}, YagiFile, 1, 25, 30, 7},
};

constexpr float FeederLossDb = 2;
constexpr float MountingRadiusMetres = 0.3F;

constexpr std::array<std::pair<std::string_view, Spot>, 4> Landmarks{{
    {"Dispatch centre", {45.5, 45.5}},
    {"Mountain rescue", {27, 61}},
    {"Quarry", {72, 44.5}},
    {"Airfield", {81, 57}},
}};
constexpr int LandmarkTextSize = 7;

/// What the window first shows, around the middle of the map.
constexpr TPrintArea CentralArea{.OrgX = 130, .OrgY = 310, .Width = 760, .Height = 390};

/// Files keep positions to the second.
GeoPoint ToWholeSeconds(GeoPoint position)
{
    return {ParseLongitude(FormatLongitude(static_cast<float>(position.Longitude))),
            ParseLatitude(FormatLatitude(static_cast<float>(position.Latitude)))};
}

TBaseStation MakeStation(const StationPlan& plan, const Heights& ground, const LoadedMap& map)
{
    // A quarter of the way into its cell, a position falls into that cell whether it is truncated or rounded.
    const Spot centre = ground.Centre(SummitNear(ground, plan.Hill, 1.2));
    const Spot site{centre.x - ground.CellKm() / 4, centre.y - ground.CellKm() / 4};
    const GeoPoint position = ToWholeSeconds(MapPointToGeo(map, GridPosition(site)));

    TBaseStation station;
    station.Name = FileText(plan.Name);
    station.X = static_cast<float>(position.Longitude);
    station.Y = static_cast<float>(position.Latitude);
    station.UpdateElevation(map);
    station.H = plan.HeightMetres;
    station.A = plan.AzimuthDegrees;
    station.P_dB = plan.PowerDbw;
    station.L_Tx = station.L_Rx = FeederLossDb;
    station.Antenna = plan.Antenna;
    if (plan.AntennaCount > 1) {
        station.SetAntennaCount(plan.AntennaCount);
        station.Mount = LinearRamp(360, plan.AntennaCount);
        station.R = MountingRadiusMetres;
    }
    return station;
}

void AddLandmarks(TProject& project, const LoadedMap& map)
{
    project.ReloadUserObjects();
    for (const auto& [name, spot] : Landmarks) {
        const GeoPoint position = MapPointToGeo(map, GridPosition(spot));
        project.UserObjects->Objects.push_back({.Name = FileText(name),
                                                .X = static_cast<float>(position.Longitude),
                                                .Y = static_cast<float>(position.Latitude),
                                                .Size = LandmarkTextSize});
    }
}

} // namespace

void WriteProject(const Country& country, const Environment& env)
{
    StoredSettings settings;
    settings.PrintArea = CentralArea;
    settings.ViewSettings.Spacing = 10'000;

    TProject project(env, settings);
    project.FileName = env.ProjectDir / "Demo.kvp";
    project.Name = "Demo (invented)";
    project.Map = env.MapDir / "Demo.map";
    project.Thr = {0, 12, 24, 36};

    LoadedMap map;
    if (!LoadLayerFile(map, env, project.Map))
        throw Error("Cannot open " + project.Map.string());
    for (const StationPlan& plan : Stations)
        project.Bases.push_back(std::make_unique<TBaseStation>(MakeStation(plan, country.Ground, map)));
    AddStandardClasses(project, {}, env);
    AddLandmarks(project, map);

    // The project of an earlier build would be kept as a backup, and its user objects taken over.
    fs::create_directories(env.ProjectDir);
    fs::remove(project.FileName);
    fs::remove(env.ProjectDir / "objects.usr");
    project.SetDefaultUserObjects();
}

} // namespace kv::demo
