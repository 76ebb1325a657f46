#include "korvane/core/maps/grids.h"
#include "platform/error.h"
#include "tests/korvane/core/maps/map_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using LayerFile = MapFixture;

TEST_F(LayerFile, BuildsTheTreeOfAMapFromWindows)
{
    const PolishLocale locale;
    Dir.Write("Maps/text/towns.txt", "019E30.00,52N15.00,9,1,0,\xA3\xF3\x64\x9F\r\n");
    ASSERT_TRUE(LoadText("<Map name=\"Dolina\">\r\n"
                         "  <Style Color=\"1\"/>\r\n"
                         "  <Layer Name=\"Heights\" Type=\"0\" FilePath=\"GRID.ELV\" Xform=\"0\"></Layer>\r\n"
                         "  <Layer Name=\"Clutter\" Type=\"20\" FilePath=\"\\grid.ras\"/>\r\n"
                         "  <Layer Name=\"Towns\" Type=\"3\" FilePath=\"Text\\Towns.txt\" Xform=\"1\">\r\n"
                         "    <Style Color=\"0xFF00\" OutColor=\"255\" LineWidth=\"0.55\" FontName=\"Sans A\"/>\r\n"
                         "  </Layer>\r\n"
                         "  <Layer Name=\"No type\" FilePath=\"x\"/>\r\n"
                         "  <Style Fill=\"-1\" LineStyle=\"2\" Shape=\"4\" Size=\"6\" FontStyle=\"3\"/>\r\n"
                         "</Map>\r\n"));

    ASSERT_EQ(Map.LayerTree.Layers().size(), 2U);
    EXPECT_EQ(Map.LayerTree.Roots[0].Text, "Dolina");
    EXPECT_EQ(Map.LayerTree.Layers()[1].Text, "Towns");
    EXPECT_EQ(Map.ElevationLayer, &Layer(0));
    EXPECT_EQ(Map.ClutterLayer->FilePath, Dir / "Maps/grid.ras");
    EXPECT_EQ(Map.LoadedMapHeader.cols, 20);
    EXPECT_TRUE(Map.CoordPluginModule);
    EXPECT_FALSE(Layer(0).Geographic);
    EXPECT_EQ(Layer(0).Color, 0U);

    const TMapLayer& towns = Layer(1);
    EXPECT_TRUE(towns.Geographic);
    EXPECT_EQ(towns.Objects.at(0).Name, "\xA3\xF3\x64\x9F");
    EXPECT_EQ(std::tuple(towns.Color, towns.OutColor, towns.LineWidth, towns.FontName),
              std::tuple(0xFF00U, 255U, 5, "Sans A"));
    EXPECT_EQ(std::tuple(towns.Fill, towns.LineStyle, towns.Shape, towns.Size, towns.FontStyle),
              std::tuple(-1, 2, 4, 6, 3));
}

TEST_F(LayerFile, BindsTheLastElevationLayer)
{
    MapHeader other = TestMapHeader(3, 2);
    SetFieldText(other.name, "utm");
    WriteTestMap(Env.MapDir / "other", other, MountainHeight);
    Load(R"(<Layer Name="Other" Type="0" FilePath="other.elv"/>)");
    EXPECT_EQ(GetElevationFileName(Map), Dir / "Maps/other.elv");
    EXPECT_EQ(Map.LoadedMapHeader.cols, 3);
    EXPECT_FALSE(Map.CoordPluginModule);
}

TEST_F(LayerFile, LeavesNothingOfTheOldMapWhenItDoesNotOpen)
{
    Load();
    EXPECT_FALSE(LoadLayerFile(Map, Env, Dir / "missing.map"));
    EXPECT_TRUE(Map.LayerTree.Layers().empty());
    EXPECT_FALSE(HasClutterLayer(Map));
    EXPECT_FALSE(Map.CoordPluginModule);
    EXPECT_FALSE(LoadElevationPreview(Map));
    EXPECT_TRUE(GetTerrainProfile(Map, {600000, 400000}, {601000, 400000}).empty());
}

TEST_F(LayerFile, KeepsTheLayersBeforeAMissingElevationFile)
{
    const auto load = [&] {
        LoadText(R"(<Map><Layer Name="A" Type="4" FilePath=""/><Layer Name="B" Type="0" FilePath="b.elv"/></Map>)");
    };
    EXPECT_THAT(load, testing::ThrowsMessage<Error>(testing::StrEq("Elevation layer not found")));
    EXPECT_EQ(Map.LayerTree.Layers().size(), 1U);
    EXPECT_EQ(Map.ElevationLayer, nullptr);
}

TEST_F(LayerFile, RefusesAHeaderThatItsFileDoesNotBearOut)
{
    MapHeader noSpacing = TestMapHeader(2, 2);
    noSpacing.resolution = 0;
    for (const MapHeader& header : {TestMapHeader(1 << 16, 1 << 16), TestMapHeader(-1, 2), noSpacing}) {
        std::string bytes(400, '\0');
        AppendRecord(bytes, header);
        Dir.Write("Maps/grid.elv", bytes);
        EXPECT_THAT([&] { Load(); }, testing::ThrowsMessage<Error>(testing::HasSubstr("grid.elv is damaged")));
        EXPECT_TRUE(NewRaster(Map, 0).Cells().empty());
    }
}

} // namespace
} // namespace kv::test
