#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/object_files.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "tests/korvane/core/maps/map_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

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

TEST_F(LayerFile, PassesOverWhatOtherProgramsAdd)
{
    ASSERT_TRUE(LoadText("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
                         "<!DOCTYPE Map>\r\n"
                         "<!-- Made by hand -->\r\n"
                         "<Map Name=\"Dolina\">\r\n"
                         "  <!-- <Layer Name=\"Old\" Type=\"4\" FilePath=\"\"/> -->\r\n"
                         "  <Layer Name=\"Heights\" Type=\"0\" FilePath=\"grid.elv\">\r\n"
                         "    <?editor fold?><Style Color=\"255\"/>\r\n"
                         "  </Layer>\r\n"
                         "  <Layer\r\n    Name=\"Empty\"\r\n    Type=\"4\"\r\n    FilePath=\"\"/>\r\n"
                         "</Map>\r\n"));
    ASSERT_EQ(Map.LayerTree.Layers().size(), 2U);
    EXPECT_EQ(Map.LayerTree.Roots[0].Text, "Dolina");
    EXPECT_EQ(Layer(0).Color, 255U);
    EXPECT_EQ(Map.LayerTree.Layers()[1].Text, "Empty");
    EXPECT_EQ(Map.Damage, "");
}

TEST_F(LayerFile, KeepsTheWholeLayersOfAFileThatBreaksOffAndNamesIt)
{
    const std::string whole = "<Map Name=\"Dolina\">\n"
                              "  <Layer Name=\"Heights\" Type=\"0\" FilePath=\"grid.elv\"/>\n"
                              "  <Layer Name=\"Roads\" Type=\"4\" FilePath=\"\">\n"
                              "    <Style Color=\"255\"/>\n"
                              "  </Layer>\n"
                              "  <Layer Name=\"Rivers\" Type=\"4\" FilePath=\"\"/>\n"
                              "</Map>\n";
    const std::string path = ReadablePath(Dir / "Maps/test.map");
    const std::pair<std::size_t, std::string_view> cuts[] = {
        {whole.find("  </Layer>"), "in line 1: the element <Map> has no closing tag"},
        {whole.find("  <Layer Name=\"Rivers\""), "in line 1: the element <Map> has no closing tag"},
        {whole.find("FilePath=\"\"/>\n</Map>"), "in line 6: a tag does not end"},
        {whole.find("</Map>"), "in line 1: the element <Map> has no closing tag"},
    };
    for (const auto& [size, reason] : cuts) {
        ASSERT_TRUE(LoadText(whole.substr(0, size)));
        ASSERT_GE(Map.LayerTree.Layers().size(), 2U);
        EXPECT_EQ(Map.LayerTree.Layers()[1].Text, "Roads");
        EXPECT_EQ(Layer(1).Color, 255U);
        EXPECT_EQ(Map.Damage, "The map-layer file " + path + " is damaged " + std::string(reason) +
                                  ". Some of its layers may be missing.");
    }
    ASSERT_TRUE(LoadText(whole));
    EXPECT_EQ(Map.LayerTree.Layers().size(), 3U);
    EXPECT_EQ(Map.Damage, "");
}

TEST_F(LayerFile, NamesInOneMessageTheLayersWhoseFilesAreNotThereAndKeepsThem)
{
    const std::string line = [] {
        std::string bytes;
        AppendPolylineRecord(bytes, {{{1, 2}, {3, 4}}});
        return bytes;
    }();
    const fs::path roads = Dir.Write("Maps/roads.bin", "");
    // A folder is no file that can be read.
    fs::create_directory(Env.MapDir / "rivers.bin");
    Load(R"(<Layer Name="Roads" Type="1" FilePath="roads.bin"/><Layer Name="Paths" Type="1" FilePath="paths.bin"/>)"
         R"(<Layer Name="Rivers" Type="1" FilePath="rivers.bin"/><Layer Name="Lakes" Type="2" FilePath="lakes.bin"/>)"
         R"(<Layer Name="Towns" Type="3" FilePath="towns.txt"/><Layer Name="Frame" Type="4" FilePath=""/>)");
    EXPECT_EQ(Map.UnreadLayers, "The files of these map layers are missing or cannot be read:\nPaths: " +
                                    (Env.MapDir / "paths.bin").string() +
                                    "\nRivers: " + (Env.MapDir / "rivers.bin").string() +
                                    ": it cannot be read.\nLakes: " + (Env.MapDir / "lakes.bin").string() +
                                    "\nTowns: " + (Env.MapDir / "towns.txt").string());
    ASSERT_EQ(Map.LayerTree.Layers().size(), 7U);
    EXPECT_TRUE(Layer(2).ObjectsUnread);
    EXPECT_FALSE(Layer(1).ObjectsUnread);

    // Saving the layers of that type neither creates the missing file nor writes over what could not be read; the
    // missing file is created once its layer is given objects.
    Layer(1).Polylines.push_back({{{1, 2}, {3, 4}}});
    SaveAllLayersOfType(Map, LayerType::Polylines);
    EXPECT_EQ(ReadFile(roads), line);
    EXPECT_FALSE(FileExists(Env.MapDir / "paths.bin"));
    MoveLayerObject(Layer(1), 0, Layer(2));
    SaveAllLayersOfType(Map, LayerType::Polylines);
    EXPECT_EQ(ReadFile(Env.MapDir / "paths.bin"), line);

    Load();
    EXPECT_EQ(Map.UnreadLayers, "");
}

TEST_F(LayerFile, GivesNoObjectsToALayerWhoseFileIsThereButCannotBeRead)
{
    const std::string town = "19.5,52.25,9,1,0,Town\r\n";
    // Root reads any file, but neither a folder nor a text in UTF-16.
    fs::create_directory(Env.MapDir / "rivers.bin");
    fs::create_directory(Env.MapDir / "towns.txt");
    const fs::path places = Dir.Write("Maps/places.txt", Utf16Text(town));
    Load(R"(<Layer Name="Roads" Type="1" FilePath="roads.bin"/><Layer Name="Rivers" Type="1" FilePath="rivers.bin"/>)"
         R"(<Layer Name="Towns" Type="3" FilePath="towns.txt"/><Layer Name="Places" Type="3" FilePath="places.txt"/>)");
    EXPECT_THAT(Map.UnreadLayers, HasSubstr("\nPlaces: " + (Env.MapDir / "places.txt").string() +
                                            ": it is saved as UTF-16. Save it as ANSI or UTF-8."));
    ASSERT_EQ(Map.LayerTree.Layers().size(), 5U);
    Layer(1).Polylines.push_back({{{1, 2}, {3, 4}}});
    for (const std::size_t index : {2, 3, 4}) {
        TMapLayer& layer = Layer(index);
        EXPECT_TRUE(layer.Polylines.empty() && layer.Objects.empty());
        const auto refusal = ThrowsMessage<Error>(HasSubstr("Cannot change the objects in " + layer.FilePath.string()));
        EXPECT_THAT([&] { RequireObjectsEditable(layer); }, refusal);
        EXPECT_THAT([&] { SaveLayerObjects(layer); }, refusal);
        if (layer.Type == LayerType::Polylines) {
            EXPECT_THAT([&] { MoveLayerObject(Layer(1), 0, layer); }, refusal);
            EXPECT_EQ(Layer(1).Polylines.size(), 1U);
        }
    }
    SaveAllLayersOfType(Map, LayerType::Points);
    EXPECT_EQ(ReadFile(places), Utf16Text(town));
    EXPECT_TRUE(fs::is_directory(Env.MapDir / "towns.txt"));

    // Mended, the file gives its objects.
    Dir.Write("Maps/places.txt", town);
    ReloadLayerObjects(Layer(4));
    EXPECT_EQ(Layer(4).Objects.size(), 1U);
    EXPECT_NO_THROW(RequireObjectsEditable(Layer(4)));
}

TEST_F(LayerFile, KeepsTheObjectsOfAFileThatCanBeWrittenButNotRead)
{
    const PermissionBitsBind asAUser;
    if (!asAUser.InForce())
        GTEST_SKIP() << "This thread runs with an override of the permission bits that it cannot give up.";
    std::string villages;
    for (int i = 0; i < 15; ++i)
        villages += Format("20.%d,50.1,5,0,0,Village %d\r\n", i, i);
    const fs::path file = Dir.Write("Maps/villages.txt", villages);
    fs::permissions(file, fs::perms::owner_write);
    Load(R"(<Layer Name="Villages" Type="3" FilePath="villages.txt"/>)");
    EXPECT_THAT(Map.UnreadLayers, HasSubstr("\nVillages: " + file.string() + ": it cannot be read."));
    EXPECT_THAT([&] { RequireObjectsEditable(Layer(1)); }, ThrowsMessage<Error>(HasSubstr(file.string())));
    EXPECT_THROW(SaveLayerObjects(Layer(1)), Error);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(file), villages);
}

TEST_F(LayerFile, RefusesAFileSavedAsUtf16AndLeavesTheMap)
{
    Load();
    const fs::path utf16 = Dir.Write("Maps/unicode.map", Utf16Text(R"(<Map Name="Test"></Map>)"));
    EXPECT_THAT(
        [&] { LoadLayerFile(Map, Env, utf16); },
        ThrowsMessage<Error>("Cannot read " + utf16.string() + ": it is saved as UTF-16. Save it as ANSI or UTF-8."));
    EXPECT_EQ(Map.LayerTree.Roots.at(0).Text, "Test");
    EXPECT_TRUE(Map.ElevationLayer);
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
    EXPECT_THAT(load, testing::ThrowsMessage<Error>(
                          testing::StrEq("Elevation layer not found\n" + (Env.MapDir / "b.elv").string())));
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
