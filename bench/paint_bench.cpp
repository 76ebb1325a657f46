#include "bench/offscreen_application.h"
#include "korvane/core/maps/grids.h"
#include "korvane/ui/map_view/map_view.h"
#include "tests/support/test_installation.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <numbers>
#include <random>

namespace kv::test {
namespace {

constexpr int MapSide = 4000;
constexpr QSize ViewSize(1920, 1080);

/// A view of a map of 4000 x 4000 cells with 100,000 vector points: 60,000 in roads, 38,000 in areas and 2,000 places
/// with names.
class LargeMap {
public:
    LargeMap()
    {
        program_.OpenDemo();
        WriteTestMap(program_.Dir / "large", TestMapHeader(MapSide, MapSide), MountainHeight);
        LoadLayerFile(program_.Map, program_.Env,
                      program_.Dir.Write("large.map", R"(<Map><Layer Name="H" Type="0" FilePath="large.elv"/></Map>)"));
        AddAreas(950, 40);
        AddRoads(600, 100);
        AddPlaces(2000);

        program_.Work.ViewMode = TViewMode::Elevation;
        program_.Work.DisplayRaster = LoadElevationPreview(program_.Map);
        program_.Work.PrintArea = {1800, 1800, 400, 400};
        view_.setFrameShape(QFrame::NoFrame);
        view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_.resize(ViewSize);
        view_.show();
        view_.RebuildMapBitmap();
    }

    TMapView& ViewAt(int zoomLevel)
    {
        program_.Work.ZoomLevel = zoomLevel;
        view_.ApplyZoom();
        view_.CenterOnArea();
        QApplication::processEvents();
        return view_;
    }

private:
    double Random(double limit) { return limit * random_() / std::mt19937::max(); }
    QPointF RandomCell() { return {Random(MapSide), Random(MapSide)}; }

    MapPoint AtCell(QPointF cell) const
    {
        const MapHeader& header = program_.Map.LoadedMapHeader;
        return {static_cast<float>(header.X0 + cell.x() * header.dX),
                static_cast<float>(header.Y0 + cell.y() * header.dY)};
    }

    TMapLayer& AddLayer(TMapLayer layer)
    {
        auto& layers = program_.Map.LayerTree.Roots.front().Children;
        return *layers.emplace_back(LayerNode{"Layer", std::make_unique<TMapLayer>(std::move(layer))}).Layer;
    }

    void AddAreas(int count, int points)
    {
        TMapLayer& layer = AddLayer({.Type = LayerType::Polygons, .Color = 0xF8D080, .OutColor = 0xC06818, .Fill = 0});
        for (int i = 0; i < count; ++i) {
            const QPointF centre = RandomCell();
            MapPolyline& area = layer.Polylines.emplace_back();
            for (int point = 0; point < points; ++point) {
                const double angle = 2 * std::numbers::pi * point / points;
                area.Points.push_back(AtCell(centre + (15 + Random(4)) * QPointF(std::cos(angle), std::sin(angle))));
            }
        }
    }

    void AddRoads(int count, int points)
    {
        TMapLayer& layer = AddLayer({.Type = LayerType::Polylines, .Color = 0x284070, .OutColor = 0xB8DCE8});
        for (int i = 0; i < count; ++i) {
            QPointF cell = RandomCell();
            double heading = Random(2 * std::numbers::pi);
            MapPolyline& road = layer.Polylines.emplace_back();
            for (int point = 0; point < points; ++point) {
                road.Points.push_back(AtCell(cell));
                heading += Random(0.8) - 0.4;
                cell += 3 * QPointF(std::cos(heading), std::sin(heading));
            }
        }
    }

    void AddPlaces(int count)
    {
        TMapLayer& layer = AddLayer({.Type = LayerType::Points, .Fill = 1, .Shape = 2});
        for (int i = 0; i < count; ++i) {
            const MapPoint point = AtCell(RandomCell());
            layer.Objects.push_back({"Village " + std::to_string(i), point.x, point.y, 7 + i % 4});
        }
    }

    TestInstallation program_;
    TMapView view_{program_.State()};
    std::mt19937 random_;
};

void PaintWholeView(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeMap map;
    TMapView& view = map.ViewAt(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] const auto run : state)
        view.viewport()->repaint();
}
BENCHMARK(PaintWholeView)->ArgName("zoom")->DenseRange(ZoomMin, ZoomMax)->Iterations(20)->Unit(benchmark::kMillisecond);

void RebuildMapBitmap(benchmark::State& state)
{
    const OffscreenApplication application;
    LargeMap map;
    TMapView& view = map.ViewAt(0);
    for ([[maybe_unused]] const auto run : state)
        view.RebuildMapBitmap();
}
BENCHMARK(RebuildMapBitmap)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kv::test
