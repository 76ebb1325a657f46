#include "korvane/core/maps/layer_objects.h"
#include "maplib/map_format.h"
#include "platform/number_text.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/outlines.h"
#include "tools/demo/roads.h"
#include "tools/demo/terrain.h"
#include "tools/demo/waters.h"

#include <limits>

namespace kv::demo {

namespace {

constexpr std::int16_t CellMetres = 1000 * MapSideKm / MapSideCells;

constexpr int TownTextSize = 10;
constexpr int SmallTextSize = 7;

/// Each name goes to the highest point near its spot.
constexpr std::array<std::pair<std::string_view, Spot>, 7> Summits{{
    {"Wielki Groń", {66, 24}},
    {"Łysiec", {12, 16}},
    {"Czarny Wierch", {18, 71}},
    {"Orlica", {50.5, 31.5}},
    {"Kiczora", {44.5, 66}},
    {"Świerkowa", {80, 67}},
    {"Magurzyca", {76, 6}},
}};

std::int16_t WholeMetres(float height)
{
    return static_cast<std::int16_t>(std::lround(height));
}

void WriteElevation(const Heights& ground, const fs::path& path)
{
    const MapPoint origin = GridPosition({0, 0});
    const auto [lowest, highest] = std::ranges::minmax(ground.Values());
    const MapHeader header{.name = "1965",
                           .X0 = origin.x,
                           .Y0 = origin.y,
                           .dX = CellMetres,
                           .dY = CellMetres,
                           .cols = ground.Side(),
                           .rows = ground.Side(),
                           .hmin = WholeMetres(lowest),
                           .hmax = WholeMetres(highest),
                           .nodata = std::numeric_limits<std::int16_t>::min(),
                           .resolution = CellMetres};
    std::string bytes;
    for (const float height : ground.Values())
        AppendRecord(bytes, WholeMetres(height));
    AppendRecord(bytes, header);
    WriteFile(path, bytes);
}

/// Lines and areas are stored alike.
void WriteCourses(const std::vector<Course>& courses, const fs::path& path)
{
    TMapLayer layer;
    layer.FilePath = path;
    layer.Type = LayerType::Polylines;
    for (const Course& course : courses)
        std::ranges::transform(course, std::back_inserter(layer.Polylines.emplace_back().Points), GridPosition);
    SaveLayerObjects(layer);
}

void WriteLabels(std::vector<UserObject> labels, const fs::path& path)
{
    TMapLayer layer;
    layer.FilePath = path;
    layer.Type = LayerType::Points;
    layer.Objects = std::move(labels);
    SaveLayerObjects(layer);
}

UserObject Label(std::string_view name, Spot spot, int size)
{
    const MapPoint position = GridPosition(spot);
    return {.Name = FileText(name), .X = position.x, .Y = position.y, .Size = size};
}

/// A line has a border on the screen and is never under three pixels wide. So a stream is an area without width, whose
/// outline runs down it and back.
std::vector<Course> StreamOutlines(const Drainage& waters)
{
    std::vector<Course> streams = Watercourses(waters, StreamKm2, RiverKm2);
    for (Course& stream : streams) {
        const Course down = stream;
        stream.insert(stream.end(), down.rbegin() + 1, down.rend() - 1);
    }
    return streams;
}

std::vector<Course> BuiltUpAreas(Grid<char> clutter)
{
    for (int cell = 0; cell < clutter.CellCount(); ++cell) {
        if (clutter[cell] == ClutterForest)
            clutter[cell] = 0;
    }
    return Outlines(clutter);
}

void WritePlaceNames(const Country& country, const fs::path& layerDir)
{
    std::vector<UserObject> towns;
    std::vector<UserObject> villages;
    for (const Settlement& settlement : country.Settlements) {
        if (settlement.IsTown())
            towns.push_back(Label(settlement.Name, settlement.Centre, TownTextSize));
        else
            villages.push_back(Label(settlement.Name, settlement.Centre, SmallTextSize));
    }
    WriteLabels(towns, layerDir / "towns.txt");
    WriteLabels(villages, layerDir / "villages.txt");

    std::vector<UserObject> summits;
    for (const auto& [name, spot] : Summits) {
        const int top = SummitNear(country.Ground, spot, 2);
        const std::string text = std::string(name) + Format(" %d", WholeMetres(country.Ground[top]));
        summits.push_back(Label(text, country.Ground.Centre(top), SmallTextSize));
    }
    WriteLabels(summits, layerDir / "summits.txt");
}

} // namespace

void WriteMapFiles(const Country& country, const fs::path& mapDir)
{
    const fs::path layerDir = mapDir / "Demo";
    fs::create_directories(layerDir);

    const Grid<char> clutter = MakeClutter(country);
    WriteElevation(country.Ground, mapDir / "Demo.elv");
    WriteFile(mapDir / "Demo.ras", {clutter.Values().begin(), clutter.Values().end()});

    WriteCourses(BuiltUpAreas(clutter), layerDir / "built_up.bin");
    WriteCourses(StreamOutlines(country.Waters), layerDir / "streams.bin");
    WriteCourses(Watercourses(country.Waters, RiverKm2, std::numeric_limits<float>::max()), layerDir / "rivers.bin");
    WriteCourses(Outlines(country.Lakes), layerDir / "lakes.bin");
    WriteCourses(BuildRoads(country), layerDir / "roads.bin");
    WritePlaceNames(country, layerDir);
}

} // namespace kv::demo
