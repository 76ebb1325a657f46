#include "korvane/core/maps/grids.h"
#include "platform/error.h"
#include "tests/korvane/core/maps/map_fixture.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Grids = MapFixture;

constexpr MapPoint Origin{600000, 400000};
constexpr float Infinity = std::numeric_limits<float>::infinity();
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

TEST_F(Grids, FindACellByTruncation)
{
    Load();
    const std::pair<MapPoint, float> cases[] = {{{600399, 400299}, 203},        {{601999, 400999}, 919},
                                                {{599950, 399950}, 0},          {{599900, 400000}, TestNoData},
                                                {{602000, 400000}, TestNoData}, {{600000, 401000}, TestNoData},
                                                {{1e30F, 400000}, TestNoData},  {{NotANumber, 400000}, TestNoData}};
    for (const auto& [point, height] : cases)
        EXPECT_EQ(GetHeightAt(Map, point), height) << point.x << ' ' << point.y;
}

TEST_F(Grids, SampleAProfileWithoutItsEndAndUntilItLeavesTheGrid)
{
    Load();
    EXPECT_THAT(GetTerrainProfile(Map, Origin, {601000, 400000}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(GetTerrainProfile(Map, Origin, {600300, 400400}), ElementsAre(0, 0, 101, 201, 302));
    EXPECT_THAT(GetClutterProfile(Map, Origin, {600300, 400400}), ElementsAre(200, 200, 201, 201, 202));
    EXPECT_THAT(GetClutterProfile(Map, {600000, 400950}, {600300, 400950}), ElementsAre(200, 201, 202));
    EXPECT_THAT(GetTerrainProfile(Map, {600000, 400750}, {600000, 3e38F}), ElementsAre(700, 800, 900));
    EXPECT_THAT(GetTerrainProfile(Map, {599000, 400000}, Origin), IsEmpty());
    for (const MapPoint end : {Origin, MapPoint{Infinity, 400000}, MapPoint{600000, NotANumber}})
        EXPECT_THAT(GetTerrainProfile(Map, Origin, end), IsEmpty());
}

TEST_F(Grids, BoundAProfileThroughAbsurdlyLargeCells)
{
    MapHeader header = TestMapHeader(2, 2);
    header.dX = 1e30F;
    WriteGrids(header);
    Load();
    EXPECT_LE(GetTerrainProfile(Map, Origin, {1e30F, 400000}).size(), 1'000'000U);
}

TEST_F(Grids, ClassifyHeightsForThePreview)
{
    constexpr std::array<int, 6> Heights{-40, -31, -30, 599, 600, TestNoData};
    WriteTestMap(Env.MapDir / "grid", TestMapHeader(3, 2), [&](int col, int row) { return Heights[3 * row + col]; });
    Load();
    const Raster preview = LoadElevationPreview(Map).value();
    EXPECT_TRUE(std::ranges::equal(preview.Row(0), std::array{0, 0, 1}));
    EXPECT_TRUE(std::ranges::equal(preview.Row(1), std::array{63, 63, NoDataClass}));

    WriteTestMap(Env.MapDir / "grid", TestMapHeader(2, 1), [](int /*col*/, int /*row*/) { return 250; });
    Load();
    EXPECT_TRUE(std::ranges::equal(LoadElevationPreview(Map)->Cells(), std::array{0, 0}));
}

TEST_F(Grids, DoNotReadTheTrailerAsTheHeightsThatAFileLacks)
{
    std::string bytes(6, '\0');
    AppendRecord(bytes, TestMapHeader(2, 2));
    Dir.Write("Maps/grid.elv", bytes);
    Load();
    EXPECT_EQ(GetHeightAt(Map, {600100, 400100}), TestNoData);
    EXPECT_TRUE(std::ranges::equal(LoadElevationPreview(Map)->Cells(), std::array{0, 0, 0, NoDataClass}));
}

TEST_F(Grids, NoticeFilesThatHaveGone)
{
    Load();
    fs::remove_all(Env.MapDir);
    EXPECT_THROW(LoadElevationPreview(Map), Error);
    EXPECT_EQ(GetHeightAt(Map, Origin), TestNoData);
    EXPECT_THAT(GetTerrainProfile(Map, Origin, {601000, 400000}), IsEmpty());
    EXPECT_THAT(GetClutterProfile(Map, Origin, {601000, 400000}), IsEmpty());
}

} // namespace
} // namespace kv::test
