#include "korvane/core/results/display.h"
#include "tests/korvane/core/results/result_fixture.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::ElementsAre;

struct Display : ResultFixture {
    std::optional<Raster> Build(TViewMode mode, const std::vector<int>& bases)
    {
        return BuildResultRaster(State(), mode, bases, Ui);
    }

    TClassLimits Limits(TViewMode mode)
    {
        Work.ViewMode = mode;
        UpdateClassLimits(Work);
        return Work.ClassLimits;
    }

    std::vector<RgbColour> Colours(TViewMode mode, const std::vector<int>& cells)
    {
        Limits(mode);
        std::vector<RgbColour> colours;
        colours.reserve(cells.size());
        for (const int cell : cells)
            colours.push_back(CellColours(Env, Work)[static_cast<std::uint8_t>(cell)]);
        return colours;
    }
};

TEST_F(Display, OfLevelsSkipsAStationWithoutAResult)
{
    Station("Not calculated");
    StationWith({50, 20});
    StationWith({40, 30});
    EXPECT_THAT(FirstCells(Build(TViewMode::Field, {0, 1, 2}), 3), ElementsAre(55, 35, -128));
    EXPECT_THAT(FirstCells(Build(TViewMode::Coverage, {2}), 2), ElementsAre(-89, -99));
    EXPECT_FALSE(Build(TViewMode::Field, {0}));
    Work.ViewSettings.CurrentReceiverIndex = 1;
    EXPECT_FALSE(Build(TViewMode::BestServer, {1, 2}));
}

TEST_F(Display, GivesACellToTheFirstOfItsStrongestStations)
{
    // At the station a 29 of the file is -100 dBm, the class's minimum, and a 2 is -127.
    Station("Not calculated");
    StationWith({50, 50, 29, 28, 2, -128});
    while (Project().Bases.size() < 17)
        Station("Not chosen");
    StationWith({50, 51, 10, 10, 2, -128});
    EXPECT_THAT(FirstCells(Build(TViewMode::BestServer, {0, 1, 17}), 6),
                ElementsAre(1, 2, 1, NoServer, NoDataClass, NoDataClass));

    Work.ViewMode = TViewMode::BestServer;
    EXPECT_EQ(LegendOf(Env, Work).LegendClassCount, 15);
}

TEST_F(Display, TakesLimitsAndUnitFromTheCurrentClass)
{
    EXPECT_THAT(Limits(TViewMode::Field), ElementsAre(39, 35, 31, 27));
    EXPECT_EQ(LegendOf(Env, Work).LegendUnit, "[dBuV/m]");
    Mobile.P_min = -100.5;
    EXPECT_THAT(Limits(TViewMode::Coverage), ElementsAre(-88, -92, -96, -100));
    EXPECT_EQ(LegendOf(Env, Work).LegendUnit, "[dBm]");
    Mobile.LineOfSight = true;
    EXPECT_THAT(Limits(TViewMode::Coverage), ElementsAre(90, 80, 70, 60));
    EXPECT_EQ(LegendOf(Env, Work).LegendUnit, "%");
}

TEST_F(Display, ColoursEveryCellByItsMode)
{
    EXPECT_THAT(Colours(TViewMode::Coverage, {127, -87, -88, -99, -100, -127, -128}),
                ElementsAre(0xA05000, 0xA05000, 0xFF8000, 0x00C000, 0xFFFFFF, 0xFFFFFF, NoDataColour));
    EXPECT_THAT(Colours(TViewMode::Field, {64, 39, 27}), ElementsAre(0x034996, 0x0677FA, 0xDCEDFE));
    EXPECT_THAT(Colours(TViewMode::BestServer, {1, 15, 16, 64, -1}),
                ElementsAre(0xFF7F7F, 0xFFFFFF, NoDataColour, NoDataColour, NoDataColour));
    Env.Elevation = ElevationColours::Grey;
    EXPECT_THAT(Colours(TViewMode::Elevation, {0, 3, 4, 63, 64, -1}),
                ElementsAre(0xF0F0F0, 0xF0F0F0, 0xE0E0E0, 0x000000, NoDataColour, NoDataColour));
}

} // namespace
} // namespace kv::test
