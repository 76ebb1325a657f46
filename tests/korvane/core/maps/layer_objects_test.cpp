#include "korvane/core/maps/layer_objects.h"
#include "korvane/core/maps/transforms.h"
#include "platform/error.h"
#include "tests/korvane/core/maps/map_fixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

std::string PolylineBytes(std::int32_t count, std::initializer_list<float> coordinates)
{
    std::string bytes;
    AppendRecord(bytes, count);
    for (const float coordinate : coordinates)
        AppendRecord(bytes, coordinate);
    return bytes;
}

struct LayerObjects : MapFixture {
    TMapLayer LayerOf(LayerType type, std::string_view content) const
    {
        TMapLayer layer{.FilePath = Dir.Write("objects", content), .Type = type};
        LoadLayerObjects(layer);
        return layer;
    }

    const std::string Line = PolylineBytes(2, {1, 2, 3, 4});
    const std::string Dot = PolylineBytes(1, {5, 6});
};

TEST_F(LayerObjects, PolylinesAreReadUpToTheLastWholeRecord)
{
    const std::string whole = Line + PolylineBytes(0, {});
    for (const std::string& tail : {std::string(), std::string("\1"), PolylineBytes(2, {1, 2, 3}),
                                    PolylineBytes(-1, {1, 2}), PolylineBytes(0x7FFFFFFF, {1, 2})}) {
        const TMapLayer layer = LayerOf(LayerType::Polygons, whole + tail);
        ASSERT_EQ(layer.Polylines.size(), 2U);
        EXPECT_THAT(layer.Polylines[0].Points, ElementsAre(FieldsAre(1, 2), FieldsAre(3, 4)));
        SaveLayerObjects(layer);
        EXPECT_EQ(ReadFile(layer.FilePath), whole);
    }
}

TEST_F(LayerObjects, PointsAreReadInEveryNotationAndWrittenAsDecimals)
{
    const PolishLocale locale;
    const TMapLayer layer = LayerOf(LayerType::Points, ";1,2,3,4,5,comment\r\n\r\n1,2,3\r\n"
                                                       "012E30.00,52S15'00\",12,2,450,\xA3\xF3\x64\x9F 1,cut\r\n"
                                                       "600100.5,,400200,0,0,0,Mast");
    ASSERT_EQ(layer.Objects.size(), 2U);
    EXPECT_THAT(layer.Objects[0], FieldsAre("\xA3\xF3\x64\x9F 1", 12.5, -52.25, 15, 2, 450, false));
    SaveLayerObjects(layer);
    EXPECT_EQ(ReadFile(layer.FilePath), "12.500000,-52.250000,12,2,450,\xA3\xF3\x64\x9F 1\r\n"
                                        "600100.500000,400200.000000,0,0,0,Mast\r\n");
}

TEST_F(LayerObjects, PointsBehindAByteOrderMarkStayWhereTheyAre)
{
    const TMapLayer layer = LayerOf(LayerType::Points, "\xEF\xBB\xBF"
                                                       "20.5,50.25,0,1,0,Hill\r\n");
    ASSERT_EQ(layer.Objects.size(), 1U);
    EXPECT_EQ(layer.Objects[0].X, 20.5F);
    SaveLayerObjects(layer);
    EXPECT_EQ(ReadFile(layer.FilePath), "20.500000,50.250000,0,1,0,Hill\r\n");
}

TEST_F(LayerObjects, SavingAGeographicLayerMovesNoPointThatItRead)
{
    const std::string lines = "019E15.07,52N30.59,0,0,0,Seconds\r\n19.125122,52.500122,0,0,0,Decimals\r\n";
    TMapLayer layer = LayerOf(LayerType::Points, lines);
    layer.Geographic = true;
    layer.Objects.push_back({"New", -0.5F, 50.25001F});
    layer.Objects.push_back({"Grid", 600100, 400200});
    SaveLayerObjects(layer);
    EXPECT_EQ(ReadFile(layer.FilePath),
              lines + "000W30.00,50N15.00,0,0,0,New\r\n600100.000000,400200.000000,0,0,0,Grid\r\n");
}

TEST_F(LayerObjects, ANameThatCannotBeStoredLeavesTheFileAlone)
{
    TMapLayer layer = LayerOf(LayerType::Points, "1,2,0,0,0,Old\n");
    for (const char* name : {"a,b", "", "a\nb"}) {
        layer.Objects[0].Name = name;
        EXPECT_THROW(SaveLayerObjects(layer), Error);
    }
    ReloadLayerObjects(layer);
    ASSERT_EQ(layer.Objects.size(), 1U);
    EXPECT_EQ(layer.Objects[0].Name, "Old");
}

TEST_F(LayerObjects, APolylineLeavesItsLayerOnlyForAFileThatKeepsIt)
{
    TMapLayer layer = LayerOf(LayerType::Polylines, Line + Dot);
    EXPECT_THROW(AppendPolylineToFile(layer, 0, Dir / "missing/a.bin"), Error);
    EXPECT_THROW(AppendPolylineToFile(layer, 0, Dir.Write("letter.bin", "Dear Sir")), Error);
    EXPECT_THROW(AppendPolylineToFile(layer, 0, layer.FilePath), Error);
    ASSERT_EQ(layer.Polylines.size(), 2U);

    AppendPolylineToFile(layer, 1, Dir / "a.bin");
    AppendPolylineToFile(layer, 0, Dir / "a.bin");
    EXPECT_EQ(ReadFile(Dir / "a.bin"), Dot + Line);
    EXPECT_THAT(layer.Polylines, IsEmpty());
}

TEST_F(LayerObjects, AllLayersOfATypeAreSavedEvenWhenOneFails)
{
    const fs::path roads = Dir.Write("Maps/roads.bin", Line + Dot + Line);
    const fs::path lakes = Dir.Write("Maps/lakes.bin", Line);
    fs::permissions(Dir.Write("Maps/protected.bin", Dot), fs::perms::owner_read);
    Load(R"(<Layer Name="" Type="1" FilePath="protected.bin"/><Layer Name="" Type="1" FilePath="roads.bin"/>)"
         R"(<Layer Name="" Type="1" FilePath="paths.bin"/><Layer Name="" Type="2" FilePath="lakes.bin"/>)");
    MoveLayerObject(Layer(2), 1, Layer(3));
    RemoveLayerObject(Layer(2), 0);
    RemoveLayerObject(Layer(4), 0);

    EXPECT_THROW(SaveAllLayersOfType(Map, LayerType::Polylines), Error);
    EXPECT_EQ(ReadFile(Dir / "Maps/protected.bin"), Dot);
    EXPECT_EQ(ReadFile(roads), Line);
    EXPECT_EQ(ReadFile(Dir / "Maps/paths.bin"), Dot);
    EXPECT_EQ(ReadFile(lakes), Line);
}

TEST_F(LayerObjects, PolylinesAreRoundedToPixelsWithinLimits)
{
    const MapPolyline line{{{600200, 400900}, {600515, 400000}, {std::nanf(""), 0}, {3e38F, 3e38F}}};
    const CellsToPixels view{2, 1, 4, 2};
    EXPECT_THAT(PolylineToScreen(Map, {}, line, view), IsEmpty());
    Load();
    EXPECT_THAT(PolylineToScreen(Map, {}, line, view),
                ElementsAre(FieldsAre(0, 0), FieldsAre(13, 18), FieldsAre(FarthestPixel, -FarthestPixel)));
}

TEST(UserObject, HoldsDegreesWhenItsPositionCouldBeOne)
{
    for (const auto& [x, y, degrees] : {std::tuple{-359.9F, 89.9F, true},
                                        {359.9F, -89.9F, true},
                                        {360.0F, 0.0F, false},
                                        {0.0F, -90.0F, false},
                                        {600100.0F, 400200.0F, false}}) {
        EXPECT_EQ((UserObject{.X = x, .Y = y}.HoldsDegrees()), degrees) << x << ' ' << y;
    }
}

TEST_F(LayerObjects, DegreesArePlacedThroughThePlugin)
{
    Load();
    const GeoPoint position = MapPointToGeo(Map, {600500, 400300});
    const UserObject object{"", static_cast<float>(position.Longitude), static_cast<float>(position.Latitude), 15};
    const MapPolyline line{{{object.X, object.Y}}};
    const TMapLayer geographic{.Geographic = true};
    const CellsToPixels view{0, 0, 2, 3};
    EXPECT_THAT(PointToScreen(Map, {}, object, view).value(), FieldsAre(FieldsAre(10, 21), 45));
    EXPECT_THAT(PolylineToScreen(Map, geographic, line, view), ElementsAre(FieldsAre(10, 21)));

    LoadWithoutPlugin();
    EXPECT_FALSE(PointToScreen(Map, {}, object, view));
    EXPECT_THAT(PolylineToScreen(Map, geographic, line, view), IsEmpty());
    EXPECT_THAT(PointToScreen(Map, {}, {"", 600500, 400300}, view).value().Position, FieldsAre(10, 21));
}

} // namespace
} // namespace kv::test
