#pragma once

#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/palettes.h"
#include "tests/support/test_installation.h"

#include <QImage>
#include <gtest/gtest.h>

namespace kv::test {

/// The demo project without stations and user objects, on a bare map that shows one colour and no grid. The terrain
/// is 200 m plus the column high, and the ten western columns have no data.
struct SmallMap : testing::Test, TestInstallation {
    static constexpr int Cols = 600;
    static constexpr int Rows = 400;
    static constexpr RgbColour Ground = FieldPalette[4];

    SmallMap()
    {
        OpenDemo().Bases.clear();
        Work.ActiveProject->UserObjects->Objects.clear();
        MapHeader header = TestMapHeader(Cols, Rows);
        header.X0 += 2345;
        WriteTestMap(Dir / "small", header, [](int col, int /*row*/) { return col < 10 ? TestNoData : 200 + col; });
        LoadLayerFile(Map, Env,
                      Dir.Write("small.map", R"(<Map><Layer Name="H" Type="0" FilePath="small.elv"/></Map>)"));
        Work.ZoomLevel = 0;
        Work.ViewMode = TViewMode::Field;
        Work.ViewSettings = {.Grid = false};
        Work.ClassLimits = {40, 30, 20, 10};
        Work.DisplayRaster = Raster(Cols, Rows, 0);
        Work.PrintArea = {100, 100, 200, 150};
    }

    MapPoint At(int x, int y) const { return ScreenToMap(Map, {x, y}, 1); }

    TMapLayer& AddLayer(TMapLayer layer)
    {
        auto& layers = Map.LayerTree.Roots.front().Children;
        return *layers.emplace_back(LayerNode{"Layer", std::make_unique<TMapLayer>(std::move(layer))}).Layer;
    }

    /// In the middle of that pixel of zoom level 0.
    void AddStation(int x, int y)
    {
        const GeoPoint position = MapPointToGeo(Map, ScreenToMap(Map, {2 * x + 1, 2 * y + 1}, 2));
        TBaseStation& station = *Work.ActiveProject->Bases.emplace_back(std::make_unique<TBaseStation>());
        station.Name = "Mast";
        station.X = static_cast<float>(position.Longitude);
        station.Y = static_cast<float>(position.Latitude);
    }
};

inline RgbColour ColourAt(const QImage& picture, int x, int y)
{
    return picture.pixel(x, y) & RGB_MASK;
}

} // namespace kv::test
