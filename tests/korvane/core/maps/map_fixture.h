#pragma once

#include "korvane/core/maps/loaded_map.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

namespace kv::test {

/// An installation that knows the "1965" system, with the grids Maps/grid.elv and .ras of 20 by 10 cells. A cell's
/// height is 100 * row + col, and its clutter code 200 + col.
struct MapFixture : testing::Test {
    MapFixture()
    {
        Dir.Write("korvane.ini", "[System]\n1965=" + StagedLib("kv1965.dll").string());
        Env = LoadEnvironment(Dir.Path());
        fs::create_directory(Env.MapDir);
        WriteGrids(TestMapHeader(20, 10));
    }

    void WriteGrids(const MapHeader& header) const
    {
        WriteTestMap(
            Env.MapDir / "grid", header, [](int col, int row) { return 100 * row + col; },
            [](int col, int /*row*/) { return 200 + col; });
    }

    bool LoadText(std::string_view text) { return LoadLayerFile(Map, Env, Dir.Write("Maps/test.map", text)); }

    /// Loads a map of the two grids and these further elements.
    void Load(const std::string& layers = {})
    {
        LoadText(R"(<Map Name="Test"><Layer Name="Heights" Type="0" FilePath="grid.elv"/>)"
                 R"(<Layer Name="Clutter" Type="20" FilePath="grid.ras"/>)" +
                 layers + "</Map>");
    }

    void LoadWithoutPlugin()
    {
        MapHeader header = TestMapHeader(20, 10);
        SetFieldText(header.name, "utm");
        WriteGrids(header);
        Load();
    }

    TMapLayer& Layer(std::size_t index) const { return *Map.LayerTree.Roots.at(0).Children.at(index).Layer; }

    TempDir Dir;
    Environment Env;
    LoadedMap Map;
};

} // namespace kv::test
