#include "tests/fuzz/readers.h"

#include "calculator/task_file.h"
#include "korvane/core/common/user_interface.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/profile_file.h"
#include "korvane/core/results/result_reader.h"
#include "maplib/kvmaps.h"
#include "platform/error.h"

#include <array>

namespace kv::test {
namespace {

struct SilentInterface : UserInterface {
    void RebuildResults() override {}
    void UpdateThresholds() override {}
    void FillBases() override {}
    void BeginProgress(std::string_view /*info*/, int /*steps*/) override {}
    void SetProgressInfo(std::string_view /*info*/) override {}
    void StepProgress() override {}
    void EndProgress() noexcept override {}
    void ShowMessage(MessageKind /*kind*/, std::string_view /*text*/) override {}
};

/// What could be saved must open again, so its refusal is no Error but a finding.
template <class Reopen>
void RequireReopens(Reopen reopen)
{
    try {
        reopen();
    } catch (const Error& error) {
        throw std::logic_error(std::string("A file that was saved does not open: ") + error.what());
    }
}

void ReadProject(const Sandbox& box, std::string_view bytes)
{
    StoredSettings settings;
    SilentInterface ui;
    const TProject project(box.Env, settings, box.Dir.Write("Projects/input.kvp", bytes));
    ClampPrintArea(settings.PrintArea, box.Map.LoadedMapHeader);
    BandMinFieldStrength(project);
    project.Validate(box.Map, ui);
    for (const auto& station : project.Bases) {
        GeoToScreen(box.Map, station->Position(), settings.ZoomScale());
        station->IsResultValid(project, settings.ViewSettings.CurrentReceiverIndex, box.Env, box.Map);
    }
    project.Save();
    RequireReopens([&] { return TProject(box.Env, settings, project.FileName); });
    for (const auto& station : project.Bases) {
        station->Erp(box.Env, project.F);
        station->GainToward(box.Env, 1);
    }
}

void ReadOldProject(const Sandbox& box, std::string_view bytes)
{
    StoredSettings settings;
    LoadedMap map;
    TProject project(box.Env, settings);
    project.ImportOldProject(box.Dir.Write("Projects/input.kvn", bytes), map);
    RequireReopens([&] { return TProject(box.Env, settings, project.FileName); });
}

void PlaceObjects(const LoadedMap& map, const TMapLayer& layer)
{
    for (const MapPolyline& polyline : layer.Polylines)
        PolylineToScreen(map, layer, polyline, {});
    for (const UserObject& object : layer.Objects)
        PointToScreen(map, layer, object, {});
}

void ReadMapLayers(const Sandbox& box, std::string_view bytes)
{
    LoadedMap map;
    LoadLayerFile(map, box.Env, box.Dir.Write("Maps/input.map", bytes));
    for (const LayerNode& node : map.LayerTree.Layers())
        PlaceObjects(map, *node.Layer);
    GetClutterProfile(map, ScreenToMap(map, {1, 1}, 1), ScreenToMap(map, {9, 9}, 1));
}

template <LayerType Type>
void ReadObjects(const Sandbox& box, std::string_view bytes)
{
    for (const bool geographic : {false, true}) {
        TMapLayer layer{.Geographic = geographic, .FilePath = box.Dir.Write("Maps/objects", bytes), .Type = Type};
        LoadLayerObjects(layer);
        PlaceObjects(box.Map, layer);
        SaveLayerObjects(layer);
    }
}

/// The bytes serve as the elevation file and as the clutter file.
void ReadGrids(const Sandbox& box, std::string_view bytes)
{
    constexpr std::string_view Layers = R"(<Map Name="Input"><Layer Name="Heights" Type="0" FilePath="grid"/>)"
                                        R"(<Layer Name="Clutter" Type="20" FilePath="grid"/></Map>)";
    box.Dir.Write("Maps/grid", bytes);
    LoadedMap map;
    LoadLayerFile(map, box.Env, box.Dir.Write("Maps/input.map", Layers));
    LoadElevationPreview(map);

    const MapPoint from = ScreenToMap(map, {0, 1}, 1);
    // A path across the whole grid could take a million samples, and most of the fuzzer's time.
    const float reach = 20.0F * map.LoadedMapHeader.resolution;
    const MapPoint to{from.x + reach, from.y - reach};
    GetHeightAt(map, from);
    GetTerrainProfile(map, from, to);
    GetClutterProfile(map, to, from);
    MakePositionTexts(map, from);
    GeoToScreen(map, MapPointToGeo(map, from), 1);
}

/// The same two files as the calculator reads them.
void ReadMapWindow(const Sandbox& box, std::string_view bytes)
{
    constexpr int Side = 8;
    box.Dir.Write("Maps/input.elv", bytes);
    box.Dir.Write("Maps/input.ras", bytes);
    if (InitMap((box.Dir / "Maps/input").c_str(), 1) != 0)
        throw Error("The map does not open.");

    const MapHeader& header = *GetMapHeader();
    for (const MapIdx corner : {MapIdx{-1, -1}, MapIdx{header.cols - 2, header.rows - 2}}) {
        SetBounds(corner.ix, corner.iy, Side, Side);
        LoadMaps(1);
        const std::array cells{MapIdx{corner.ix + 1, corner.iy + 1}, corner};
        std::array<float, cells.size()> heights{};
        std::array<int, cells.size()> codes{};
        GetMap(cells.data(), cells.size(), heights.data());
        GetMapObjects(cells.data(), cells.size(), codes.data());
        LOCATION position{};
        GetMapPoint(corner.ix, corner.iy, &position);
        GetHeight(header.X0 + header.dX, header.Y0 + header.dY);
    }
    CloseMap();
}

void ReadResult(const Sandbox& box, std::string_view bytes)
{
    StoredSettings settings;
    TProject project(box.Env, settings);
    const GeoPoint position = MapPointToGeo(box.Map, ScreenToMap(box.Map, {5, 5}, 1));
    project.Bases.push_back(std::make_unique<TBaseStation>(TBaseStation{
        .Name = "Tower",
        .Antenna = "Omni.ant",
        .X = static_cast<float>(position.Longitude),
        .Y = static_cast<float>(position.Latitude),
        .Fields = {{box.Dir.Write("Projects/input.kvo", bytes), &project.NewReceiverClass("Mobile", 1.5, 3)}}}));

    project.Bases.front()->IsResultValid(project, 0, box.Env, box.Map);
    Raster raster = ApplyFieldResult({project, 0, 0, LinkDirection::StationTransmits}, box.Env, box.Map).value();
    MergeFieldResult(raster, {project, 0, 0, LinkDirection::TerminalTransmits}, box.Env, box.Map);
}

void ReadAntenna(const Sandbox& box, const fs::path& name, std::string_view bytes)
{
    constexpr std::array<float, 2> Angles{0, 120};
    TAntenna antenna(box.Dir.Write(name, bytes));
    antenna.Description();
    antenna.GainAt(1);
    antenna.SetMastArray(2, 450, 1, Angles, Angles, {});
    AntennaMaxGain(antenna);
    antenna.SaveAntAs(box.Dir / "saved.ant");
    RequireReopens([&] { return TAntenna(antenna.FileName); });
}

void ReadProfile(const Sandbox& box, std::string_view bytes)
{
    const fs::path path = box.Dir.Write("input.prf", bytes);
    SaveProfileFile(path, LoadProfileFile(path));
    RequireReopens([&] { return LoadProfileFile(path); });
}

void ReadRegistries(const Sandbox& box, std::string_view bytes)
{
    for (const char* name : {"maps.inf", "model.inf", "tools.inf"})
        box.Dir.Write(name, bytes);
    Environment env = LoadEnvironment(box.Dir.Path());
    LoadMapRegistry(env);
    LoadModelRegistry(env);
    LoadToolRegistry(env);
    GetModelIndex(env, env.DefModel);
    SaveModelRegistry(env);
    SaveMapRegistry(env);
    SaveToolRegistry(env);
}

void ReadSettings(const Sandbox& box, std::string_view bytes)
{
    Environment env = LoadEnvironment(box.Dir.Write("Other/korvane.ini", bytes).parent_path());
    WriteIntSetting(env, setting::Zoom, ReadIntSetting(env, setting::Zoom, 0));
    SetDefaultModels(env, env.DefIfModel, env.DefModel);
    LastProjectDir(env);
    PluginPath(env, ReadPathSetting(env, setting::PropPrg));
}

void ReadTasks(const Sandbox& box, std::string_view bytes)
{
    const TConfig file(box.Dir.Write("input.tsk", bytes));
    const TaskFile config = ReadTaskConfig(file);
    for (int index = 0; index < config.TaskCount; ++index)
        ReadTaskSection(file, index + 1);
}

constexpr FileReader Readers[] = {
    {"project", ReadProject},
    {"old_project", ReadOldProject},
    {"map_layers", ReadMapLayers},
    {"polylines", ReadObjects<LayerType::Polylines>},
    {"points", ReadObjects<LayerType::Points>},
    {"grids", ReadGrids},
    {"map_window", ReadMapWindow},
    {"result", ReadResult},
    {"ant", [](const Sandbox& box, std::string_view bytes) { ReadAntenna(box, "input.ant", bytes); }},
    {"msi", [](const Sandbox& box, std::string_view bytes) { ReadAntenna(box, "input.msi", bytes); }},
    {"nec", [](const Sandbox& box, std::string_view bytes) { ReadAntenna(box, "input.out", bytes); }},
    {"profile", ReadProfile},
    {"registries", ReadRegistries},
    {"settings", ReadSettings},
    {"tasks", ReadTasks},
    {"profile_task", [](const Sandbox& box, std::string_view bytes) { ReadProfileTask(box.Dir.Write("path", bytes)); }},
};

} // namespace

bool FileReader::Accepts(const Sandbox& box, std::string_view bytes) const
{
    try {
        Read(box, bytes);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::span<const FileReader> FileReaders()
{
    return Readers;
}

} // namespace kv::test
