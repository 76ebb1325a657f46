#include "korvane/core/results/display.h"
#include "platform/number_text.h"
#include "tests/korvane/core/results/result_fixture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numeric>

// The result displays of a few stations whose results overlap, touch each other and the map's edges, or lie off the
// map, against the rasters that the displays gave before they were built over each result's own window. Those are
// kept in KV_DISPLAY_RASTERS, one byte per cell from the southern row on.
namespace kv::test {
namespace {

struct NetworkDisplay : ResultFixture {
    NetworkDisplay() : ResultFixture(TestMapHeader(60, 50))
    {
        // Neighbouring degrees differ by whole dB, so that a cell converted in the wrong sector shows.
        TAntenna comb;
        for (int degree = 0; degree < 360; ++degree)
            comb.H[degree] = std::pow(10.0F, static_cast<float>(degree % 30) / -10);
        comb.SaveAntAs(Env.AntennaDir / "Comb.ant");

        Station("Not calculated");
        WithResult(Station("Overlapped", 20, 20), {8, 10, 25, 20}, 1).Antenna = "Comb.ant";
        TBaseStation& overlapping = WithResult(Station("Overlapping", 30, 24), {18, 14, 25, 22}, 2);
        overlapping.Antenna = "Comb.ant";
        overlapping.A = 200;
        overlapping.P_dB = 20;
        overlapping.L_Tx = 2.5F;
        overlapping.L_Rx = 1.5F;
        WithResult(Station("Beyond west and north", 3, 40), {-6, 30, 18, 25}, 3).P_dB = 3;
        WithResult(Station("Along east and south", 50, 10), {43, 0, 17, 12}, 4).A = 90;
        WithResult(Station("Off the map", 75, 15), {70, 10, 10, 10}, 5);
        const fs::path cut = WithResult(Station("Cut short", 35, 37), {25, 30, 20, 15}, 6).Fields.front().File;
        fs::resize_file(cut, fs::file_size(cut) - 170);
        while (Project().Bases.size() < 16)
            Station("Not calculated either");
        TBaseStation& sixteenth = WithResult(Station("Sixteenth", 40, 35), {30, 25, 21, 21}, 7);
        sixteenth.Antenna = "Comb.ant";
        sixteenth.A = 300;
    }

    struct Window {
        int X0, Y0, Cols, Rows;
    };

    /// Levels of about 20 to 80 in the file, with a few cells of no value and a few near-range marks.
    TBaseStation& WithResult(TBaseStation& station, Window window, int seed) const
    {
        FieldFileHeader header = ResultHeader(*this, station, Mobile);
        header.x0 = window.X0;
        header.y0 = window.Y0;
        header.cols = window.Cols;
        header.rows = window.Rows;
        WriteResult(*this, station, Mobile, header, [seed](int col, int row) {
            const int spread = (col * 7 + row * 13 + seed * 5) % 97;
            return spread == 0 ? NearRangeValue : spread < 8 ? NoValue : 20 + spread % 60;
        });
        return station;
    }

    /// Of all stations.
    Raster Build(TViewMode mode)
    {
        std::vector<int> bases(Project().Bases.size());
        std::iota(bases.begin(), bases.end(), 0);
        return BuildResultRaster(State(), mode, bases, Ui).value();
    }

    static Raster Recorded(const char* name)
    {
        const std::string cells = ReadFile(fs::path(KV_DISPLAY_RASTERS) / name).value();
        Raster raster(60, 50, 0);
        std::ranges::copy(cells, raster.Cells().begin());
        EXPECT_EQ(cells.size(), raster.Cells().size()) << name;
        return raster;
    }

    /// How many cells differ, and the first of them.
    static std::string Differences(const Raster& recorded, const Raster& built)
    {
        std::string first;
        int count = 0;
        for (int row = 0; row < recorded.Rows(); ++row) {
            for (int col = 0; col < recorded.Cols(); ++col) {
                const int was = recorded.Row(row)[col];
                const int is = built.Row(row)[col];
                if (was != is && count++ == 0)
                    first = Format(", the first at column %d, row %d: %d, not %d", col, row, is, was);
            }
        }
        return count == 0 ? "" : Format("%d cells differ", count) + first;
    }
};

TEST_F(NetworkDisplay, GivesEveryCellOfEveryDisplayAsBefore)
{
    for (const auto& [mode, name] : {std::pair{TViewMode::Field, "field.bin"},
                                     {TViewMode::Coverage, "coverage.bin"},
                                     {TViewMode::BestServer, "best_server.bin"}})
        EXPECT_EQ(Differences(Recorded(name), Build(mode)), "") << name;
}

TEST_F(NetworkDisplay, ShowsOneProgressThatNamesEachStationAndStepsForEach)
{
    for (const TViewMode mode : {TViewMode::Field, TViewMode::Coverage, TViewMode::BestServer}) {
        Ui.Progress.clear();
        BuildResultRaster(State(), mode, std::vector{0, 1, 5, 16}, Ui);
        EXPECT_THAT(Ui.Progress, testing::ElementsAre("begin 4 Not calculated", "Not calculated", "step", "Overlapped",
                                                      "step", "Off the map", "step", "Sixteenth", "step"));
        EXPECT_FALSE(Ui.InProgress);
    }
}

} // namespace
} // namespace kv::test
