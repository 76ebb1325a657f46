#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/transforms.h"
#include "tests/support/test_files.h"

#include <benchmark/benchmark.h>

namespace kv::test {
namespace {

LoadedMap LoadSquareMap(const TempDir& dir, int side)
{
    dir.Write("korvane.ini", "[System]\n1965=" + StagedLib("kv1965.so").string());
    WriteTestMap(dir / "grid", TestMapHeader(side, side), [](int col, int row) { return (col + 3 * row) % 1500; });
    LoadedMap map;
    LoadLayerFile(map, LoadEnvironment(dir.Path()),
                  dir.Write("grid.map", R"(<Map><Layer Name="Heights" Type="0" FilePath="grid.elv"/></Map>)"));
    return map;
}

void ElevationPreviewOf16MillionCells(benchmark::State& state)
{
    const TempDir dir;
    const LoadedMap map = LoadSquareMap(dir, 4000);
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(LoadElevationPreview(map));
}
BENCHMARK(ElevationPreviewOf16MillionCells)->Unit(benchmark::kMillisecond);

void PolylineOf100000PointsToScreen(benchmark::State& state)
{
    const TempDir dir;
    const LoadedMap map = LoadSquareMap(dir, 1000);
    const TMapLayer layer{.Geographic = state.range(0) != 0};
    MapPolyline line;
    for (int i = 0; i < 100'000; ++i) {
        const MapPoint point = ScreenToMap(map, {i % 1000, i / 100}, 1);
        const GeoPoint position = MapPointToGeo(map, point);
        const MapPoint degrees{static_cast<float>(position.Longitude), static_cast<float>(position.Latitude)};
        line.Points.push_back(layer.Geographic ? degrees : point);
    }
    for ([[maybe_unused]] const auto run : state)
        benchmark::DoNotOptimize(PolylineToScreen(map, layer, line, {}));
}
BENCHMARK(PolylineOf100000PointsToScreen)->ArgName("geographic")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test
