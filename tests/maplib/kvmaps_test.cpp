#include "maplib/kvmaps.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <climits>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

constexpr int Cols = 20;
constexpr int Rows = 10;

/// A map with its origin at (1000, 2000), 50 m columns and 25 m rows. Cell (c, r) is 100 * r + c metres high and has
/// the code 0xF0 + c, but for the column 15, which has no data.
class MapLibrary : public testing::Test {
protected:
    MapLibrary()
    {
        header.X0 = 1000;
        header.Y0 = 2000;
        header.dX = 50;
        header.dY = 25;
        WriteTestMap(
            dir / "map", header, [](int col, int row) { return col == 15 ? TestNoData : 100 * row + col; },
            [](int col, int /*row*/) { return 0xF0 + col; });
    }

    ~MapLibrary() override { CloseMap(); }

    int Open(int ras = 1) const { return InitMap((dir / "map").c_str(), ras); }

    void Load(int x0 = 0, int y0 = 0, int cols = Cols, int rows = Rows) const
    {
        ASSERT_EQ(Open(), 0);
        SetBounds(x0, y0, cols, rows);
        ASSERT_EQ(LoadMaps(1), 0);
    }

    static int CodeOf(MapIdx cell)
    {
        int code = -1;
        GetMapObjects(&cell, 1, &code);
        return code;
    }

    TempDir dir;
    MapHeader header = TestMapHeader(Cols, Rows);
};

TEST_F(MapLibrary, HandsOutTheHeaderOfAMapNamedAsOnWindows)
{
    ASSERT_EQ(InitMap((dir.Path().string() + "\\MAP").c_str(), 0), 0);
    MapHeader copy{};
    GetMapHeader(&copy);
    EXPECT_EQ(copy.hmax, 919);
    EXPECT_EQ(GetMapHeader()->cols, Cols);
    Point position{1, 1, 1};
    GetMapPoint(10, 4, &position);
    EXPECT_THAT(position, FieldsAre(1500, 2100, 0));
}

TEST_F(MapLibrary, RefusesAFileThatDescribesNoGrid)
{
    EXPECT_EQ(InitMap((dir / "missing").c_str(), 1), 1);
    dir.Write("map.elv", std::string(39, '\1'));
    EXPECT_EQ(Open(), 1);
    void (*const faults[])(MapHeader&) = {
        [](MapHeader& h) { h.cols = 0; }, [](MapHeader& h) { h.rows = -1; },     [](MapHeader& h) { h.dX = NAN; },
        [](MapHeader& h) { h.dY = -25; }, [](MapHeader& h) { h.dY = INFINITY; }, [](MapHeader& h) { h.resolution = 0; },
    };
    for (const auto& spoil : faults) {
        MapHeader spoilt = header;
        spoil(spoilt);
        WriteTestMap(dir / "map", spoilt, MountainHeight);
        EXPECT_EQ(Open(), 1) << &spoil - faults;
    }
}

TEST_F(MapLibrary, TakesTheNearestCellWithHalvesUpward)
{
    Load();
    EXPECT_EQ(GetHeight(1125, 2037.5F), 203);
    EXPECT_EQ(GetHeight(1124.9F, 2037.4F), 102);
    EXPECT_EQ(GetHeight(975, 2000), 0);
    for (const float x : {974.5F, NAN, 1e30F, -INFINITY})
        EXPECT_EQ(GetHeight(x, 2000), TestNoData) << x;
}

TEST_F(MapLibrary, KnowsNothingOutsideTheWindow)
{
    Load(3, 2, 4, 5);
    EXPECT_EQ(GetHeight({3, 2}), 203);
    EXPECT_EQ(GetHeight({6, 6}), 606);
    EXPECT_EQ(CodeOf({4, 6}), -12);
    for (const MapIdx cell : {MapIdx{2, 2}, {7, 2}, {3, 1}, {3, 7}, {INT_MIN, 2}, {3, INT_MAX}}) {
        EXPECT_EQ(GetHeight(cell), TestNoData) << cell.ix << ' ' << cell.iy;
        EXPECT_EQ(CodeOf(cell), 0) << cell.ix << ' ' << cell.iy;
    }
    SetBounds(0, 0, Cols, Rows);
    EXPECT_EQ(GetHeight({3, 2}), TestNoData);
}

TEST_F(MapLibrary, HasNoDataWhereTheWindowOverhangsTheGrid)
{
    Load(-5, -5, INT_MAX, INT_MAX);
    EXPECT_EQ(GetHeight({19, 9}), 919);
    for (const MapIdx cell : {MapIdx{-1, 1}, {Cols, 1}, {0, -1}, {0, Rows}})
        EXPECT_EQ(GetHeight(cell), TestNoData) << cell.ix << ' ' << cell.iy;
    Load(0, 0, -1, 3);
    EXPECT_EQ(GetHeight({0, 0}), TestNoData);
}

TEST_F(MapLibrary, HasNoDataWhereAFileIsShortOrGone)
{
    std::string heights = ReadFile(dir / "map.elv").value();
    heights.erase(2 * (Cols + 3) + 1, heights.size() - sizeof header - 2 * (Cols + 3) - 1);
    dir.Write("map.elv", heights);
    fs::resize_file(dir / "map.ras", Cols + 3);
    Load();
    EXPECT_EQ(GetHeight({2, 1}), 102);
    EXPECT_EQ(CodeOf({2, 1}), -14);
    for (const MapIdx cell : {MapIdx{3, 1}, {4, 1}, {0, 2}}) {
        EXPECT_EQ(GetHeight(cell), TestNoData);
        EXPECT_EQ(CodeOf(cell), 0);
    }

    fs::remove(dir / "map.elv");
    fs::remove(dir / "map.ras");
    EXPECT_EQ(LoadMaps(1), 0);
    EXPECT_EQ(GetHeight({2, 1}), TestNoData);
    EXPECT_EQ(CodeOf({2, 1}), 0);
}

TEST_F(MapLibrary, ReadsClutterOnlyWhenBothCallsAskForIt)
{
    for (const int rasWhenOpening : {0, 1}) {
        ASSERT_EQ(Open(rasWhenOpening), 0);
        SetBounds(0, 0, Cols, Rows);
        ASSERT_EQ(LoadMaps(1 - rasWhenOpening), 0);
        EXPECT_EQ(GetHeight({4, 1}), 104);
        EXPECT_EQ(CodeOf({4, 1}), 0);
    }
}

TEST_F(MapLibrary, WalksStraightAndStopsShortOfTheEnd)
{
    ASSERT_EQ(Open(), 0);
    const Point from{1000, 2000};
    const Point to{1300, 1600};
    std::vector<MapIdx> cells(4);
    EXPECT_EQ(GetOrthodromePoints(&from, &to, 125, cells.data()), 4);
    EXPECT_THAT(cells, ElementsAre(FieldsAre(0, 0), FieldsAre(2, -4), FieldsAre(3, -8), FieldsAre(5, -12)));
    EXPECT_EQ(GetOrthodromePoints(&from, &to, 126, cells.data()), 3);
    EXPECT_EQ(GetOrthodromePoints(&from, &from, 125, cells.data()), 0);
    EXPECT_EQ(GetOrthodromePoints(&from, &to, 0, cells.data()), 0);
}

TEST_F(MapLibrary, EndsAListOfHeightsAtTheFirstWithoutData)
{
    Load();
    const MapIdx cells[] = {{1, 1}, {2, 3}, {15, 3}, {4, 4}};
    std::vector<float> heights(4, -1);
    EXPECT_EQ(GetMap(cells, 2, heights.data()), 2);
    EXPECT_THAT(heights, ElementsAre(101, 302, -1, -1));
    EXPECT_EQ(GetMap(cells, 4, heights.data()), 2);
    EXPECT_THAT(heights, ElementsAre(101, 302, TestNoData, -1));
}

TEST_F(MapLibrary, SamplesAlongALine)
{
    Load();
    std::vector<float> heights(5, -1);
    EXPECT_EQ(GetMap({1650, 2000}, {1850, 2000}, 50, heights.data()), 2);
    EXPECT_THAT(heights, ElementsAre(13, 14, TestNoData, -1, -1));
    EXPECT_EQ(GetMap({1050, 2100}, {1050, 2000}, 25, heights.data()), 4);
    EXPECT_THAT(heights, ElementsAre(401, 301, 201, 101, 1));
    EXPECT_EQ(GetMap({1050, 2100}, {1050, 2100}, 25, heights.data()), 0);
    EXPECT_EQ(GetMap({1050, 2100}, {1050, 2000}, 0, heights.data()), 0);
    heights.assign(5, -1);
    EXPECT_EQ(GetMap({1050, 2100}, {3e38F, 2100}, 25, heights.data()), 0);
    EXPECT_THAT(heights, ElementsAre(401, -1, -1, -1, -1));

    std::vector<int> codes(3);
    GetMapObjects({1700, 2000}, {1710, 2000}, 50, 3, codes.data());
    EXPECT_THAT(codes, ElementsAre(-2, -1, 0));
}

TEST(ClutterCodes, GiveTheDensestClassAndTheForestFlag)
{
    EXPECT_EQ(Classify(0x70), UrbanHigh);
    EXPECT_EQ(Classify(0x30), UrbanLow);
    EXPECT_EQ(Classify(0x12), Suburban);
    EXPECT_EQ(Classify('\x8F'), OpenArea);
    EXPECT_EQ(Forest('\x84'), 4);
    EXPECT_EQ(Forest('\xFB'), 0);
}

} // namespace
} // namespace kv::test
