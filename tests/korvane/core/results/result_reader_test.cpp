#include "korvane/core/results/display.h"
#include "korvane/core/results/result_file.h"
#include "tests/korvane/core/results/result_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace kv::test {
namespace {

using testing::ElementsAre;

struct ResultReader : ResultFixture {
    ResultRequest Request(int base, LinkDirection direction = LinkDirection::StationTransmits) const
    {
        return {Project(), base, 0, direction};
    }
    std::optional<Raster> Apply(const ResultRequest& request) { return ApplyFieldResult(request, Env, Map); }
    bool IsValid(const TBaseStation& station) const { return station.IsResultValid(Project(), 0, Env, Map); }
};

TEST_F(ResultReader, AppliesPowerAntennaAndLossesButNotToMarkersOrClearances)
{
    TBaseStation& station = StationWith({60, -33, 126, -127, 127, -128});
    station.P_dB = 20;
    station.L_Tx = 2.7F;
    station.L_Rx = 1;
    Mobile.P = 4;

    // +12.3 dB. The sum -20.7 gives -20: half a dB is added and the fraction cut off.
    EXPECT_THAT(FirstCells(Apply(Request(0)), 7), ElementsAre(72, -20, 127, -114, 127, -128, -128));
    // 5 - 6 + 3 - 1 - 128.15 dB
    EXPECT_THAT(FirstCells(Apply(Request(0, LinkDirection::TerminalTransmits)), 6),
                ElementsAre(-66, -127, 0, -127, 127, -128));
    // The frequency term, -128.145 dB at 450 MHz, puts these sums 0.005 dB to either side of -66.
    for (const auto& [watts, level] : {std::pair{4.65F, -65}, {4.64F, -66}}) {
        Mobile.P = watts;
        EXPECT_THAT(FirstCells(Apply(Request(0, LinkDirection::TerminalTransmits)), 1), ElementsAre(level)) << watts;
    }
    Mobile.LineOfSight = true;
    EXPECT_THAT(FirstCells(Apply(Request(0)), 6), ElementsAre(60, -33, 126, -127, 127, -128));
}

TEST_F(ResultReader, MergesByTheLargerValue)
{
    StationWith({35, 30, -128, 127, 10, 10});
    StationWith({30, 35, -100, 100, 127, -128});
    std::optional<Raster> raster = Apply(Request(0));
    MergeFieldResult(raster.value(), Request(1), Env, Map);
    EXPECT_THAT(FirstCells(raster, 6), ElementsAre(40, 40, -94, 127, 127, 15));
}

TEST_F(ResultReader, FindsTheSameDegreeAsThePlainFormula)
{
    // Neighbouring degrees differ by whole dB, so that every cell in the wrong one shows.
    TAntenna comb;
    for (int degree = 0; degree < 360; ++degree)
        comb.H[degree] = std::pow(10.0F, static_cast<float>(degree % 30) / -10);
    comb.SaveAntAs(Env.AntennaDir / "Comb.ant");

    struct Case {
        const char* What;
        MapHeader Header;
        double Col;
        double Row;
        float Azimuth;
    };
    const std::vector<Case> cases{
        {"on a cell", {"1965", 600000, 400000, 100, 100, 500, 400, 0, 0, -1, 100}, 250, 200, 0},
        {"on the edges of degrees", {"1965", 600000, 400000, 100, 100, 449, 300, 0, 0, -1, 100}, 64, 100, 44.5},
        {"off the map", {"1965", 600000, 400000, 50, 50, 321, 300, 0, 0, -1, 50}, -900.3, 410.7, -170.2F},
        {"coarse grid", {"1965", 400000, 200000, 2000, 2000, 250, 250, 0, 0, -1, 2000}, 30.5, 200.5, 300},
        {"two zones", {"1942", 3980000, 5500000, 100, 100, 400, 200, 0, 0, -1, 100}, 300, 100, 10},
    };
    for (const Case& test : cases) {
        UseMap("Case", test.Header);
        TBaseStation& station = Station(test.What, test.Col, test.Row);
        station.Antenna = "Comb.ant";
        station.A = test.Azimuth;
        WriteResult(*this, station, Mobile, ResultHeader(*this, station, Mobile),
                    [](int col, int row) { return 70 + (col + row) % 50; });
        const ResultRequest request = Request(Project().IndexOf(station));
        EXPECT_GE(ShareOfEqualCells(Apply(request).value(), PlainFieldResult(request, Env, Map)), 0.99999) << test.What;
    }
}

TEST_F(ResultReader, TakesOnlyWhatBothTheFileAndTheMapHave)
{
    Mobile.LineOfSight = true;
    TBaseStation& station = Station("Tower");
    const auto write = [&](int x0, int y0, int cols, int rows) {
        return WriteResult(*this, station, Mobile, {.x0 = x0, .y0 = y0, .cols = cols, .rows = rows},
                           [](int col, int row) { return 10 * row + col; });
    };
    const auto cellsWithValues = [&] {
        const Raster raster = Apply(Request(0)).value();
        std::vector<int> values;
        std::ranges::copy_if(raster.Cells(), std::back_inserter(values), [](int cell) { return cell != -128; });
        return values;
    };

    write(-2, -1, 4, 3);
    EXPECT_THAT(cellsWithValues(), ElementsAre(12, 13, 22, 23));
    EXPECT_THAT(FirstCells(Apply(Request(0)), 3), ElementsAre(12, 13, -128));
    write(98, 78, 4, 3);
    EXPECT_THAT(cellsWithValues(), ElementsAre(0, 1, 10, 11));
    for (const auto& [origin, size] : {std::pair{INT_MAX, 3}, {INT_MIN, 3}, {5, -3}}) {
        write(origin, origin, size, size);
        EXPECT_THAT(cellsWithValues(), ElementsAre());
    }

    const fs::path file = write(5, 5, 2, 3);
    fs::resize_file(file, sizeof(FieldFileHeader) + 3);
    EXPECT_THAT(cellsWithValues(), ElementsAre(0, 1, 10));
    fs::resize_file(file, 0);
    EXPECT_THAT(cellsWithValues(), ElementsAre());
    fs::remove(file);
    EXPECT_FALSE(Apply(Request(0)));
}

TEST_F(ResultReader, LeavesNoProgressShownWhenItFails)
{
    struct FailingInterface : RecordingInterface {
        void StepProgress() override { throw Error("A pending command failed."); }
    } failing;
    TBaseStation& station = StationWith({60});
    const auto display = [&](UserInterface& ui) { BuildResultRaster(State(), TViewMode::Field, std::vector{0}, ui); };
    EXPECT_THROW(display(failing), Error);
    EXPECT_FALSE(failing.InProgress);

    station.Antenna = "Missing.ant";
    EXPECT_THROW(display(Ui), Error);
    station.Antenna = "Omni.ant";
    Map.CoordPluginModule.reset();
    EXPECT_THROW(display(Ui), Error);
    EXPECT_FALSE(Ui.InProgress);
    EXPECT_FALSE(IsValid(station));
}

TEST_F(ResultReader, ResultStaysValidUntilWhatItWasCalculatedForChanges)
{
    TBaseStation& station = StationWith({60});
    const auto validAfter = [&](auto& field, auto value) {
        const auto before = std::exchange(field, value);
        const bool valid = IsValid(station);
        field = before;
        return valid;
    };
    EXPECT_TRUE(validAfter(station.X, station.X + 0.0002F));
    EXPECT_TRUE(validAfter(station.H, 99.0F));
    EXPECT_TRUE(validAfter(Project().F, 900.0F));
    EXPECT_TRUE(validAfter(station.Name, "  Tower"));
    EXPECT_FALSE(validAfter(station.Name, "tower"));
    EXPECT_FALSE(validAfter(station.X, station.X - 0.00032F));
    EXPECT_FALSE(validAfter(station.Y, station.Y + 0.00032F));
    EXPECT_FALSE(validAfter(Mobile.H, 1.6F));
    EXPECT_FALSE(validAfter(Mobile.Prob, 10.0F));
    EXPECT_FALSE(validAfter(Mobile.Method, "ITU-R 370"));
    EXPECT_FALSE(station.IsResultValid(Project(), 1, Env, Map));

    station.Name = std::string(200, 'x');
    const fs::path file = WriteResult(*this, station, Mobile, ResultHeader(*this, station, Mobile), MountainHeight);
    Project().Save();
    const TProject reopened = Reread();
    EXPECT_TRUE(reopened.Bases.at(0)->IsResultValid(reopened, 0, Env, Map));

    fs::resize_file(file, sizeof(FieldFileHeader) - 1);
    EXPECT_FALSE(IsValid(station));
}

// All stations are looked at with one reading of the folder. The names that a project from Windows spells otherwise
// than the disk must still be found.
TEST_F(ResultReader, ValidResultsOfAllStationsAreThoseOfEach)
{
    for (int i = 0; i < 5; ++i)
        StationWith({60});
    const auto respell = [&](int base, const std::string& onDisk, const std::string& inProject) {
        fs::path& file = Project().Bases[base]->Fields.front().File;
        fs::rename(file, file.parent_path() / onDisk);
        file = file.parent_path() / inProject;
    };
    respell(1, "1_0.kvo", "1_0.KVO");
    respell(2, "Wielko\xC5\x9B\xC4\x87.kvo", "WIELKO\x9C\xE6.kvo");
    RemoveFile(Project().Bases[3]->Fields.front().File);
    Project().Bases[4]->Fields.clear();

    const std::vector<bool> valid = ValidResults(Project(), 0, Env, Map);
    EXPECT_THAT(valid, ElementsAre(true, true, true, false, false));
    for (int base = 0; base < 5; ++base)
        EXPECT_EQ(valid[base], IsValid(*Project().Bases[base])) << base;
    EXPECT_THAT(ValidResults(Project(), 1, Env, Map), ElementsAre(false, false, false, false, false));
}

} // namespace
} // namespace kv::test
