#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/display.h"
#include "models/model_exports.h"
#include "tests/support/test_installation.h"

#include <gtest/gtest.h>

#include <algorithm>

// The whole road without a window: the demo project, the real calculator and the raster that the map would show.
namespace kv::test {
namespace {

constexpr int Mobile = 0;
constexpr int Sight = 3;

struct DemoCoverage : testing::Test, TestInstallation {
    Raster Show(TViewMode mode, const std::vector<int>& bases)
    {
        return BuildResultRaster(State(), mode, bases, Ui).value();
    }

    /// The cell that lies so many cells east and north of the station's.
    int CellNear(const Raster& raster, int base, int east, int north) const
    {
        const MapHeader& header = Map.LoadedMapHeader;
        const MapPoint site = GeoToMapPoint(Map, Work.ActiveProject->Bases.at(base)->Position());
        return raster.Row(static_cast<int>((site.y - header.Y0) / header.dY) +
                          north)[static_cast<int>((site.x - header.X0) / header.dX) + east];
    }
};

TEST_F(DemoCoverage, MatchesALinkBudgetWorkedByHand)
{
    const PolishLocale locale;
    TProject& project = OpenDemo();
    for (const auto& station : project.Bases)
        EXPECT_FALSE(station->IsResultValid(project, Mobile, Env, Map));
    Calculate({.Bases = {0, 1}, .Receivers = {Mobile, Sight}, .RangeKm = 20});

    TProject& reopened = OpenDemo();
    EXPECT_TRUE(reopened.Bases[1]->IsResultValid(reopened, Mobile, Env, Map));
    EXPECT_FALSE(reopened.Bases[2]->IsResultValid(reopened, Mobile, Env, Map));

    // 10 dBi toward the east, and 20 dB less toward the west.
    TAntenna antenna;
    antenna.Header.Gain = 10;
    antenna.H.fill(0.1F);
    std::fill_n(antenna.H.begin(), 90, 1.0F);
    antenna.SaveAntAs(Env.AntennaDir / "Quadrant.ant");
    TBaseStation& station = *reopened.Bases[0];
    station.Antenna = "Quadrant.ant";
    station.A = 45;
    station.P_dB = 13;
    station.L_Tx = 2;
    station.L_Rx = 1;

    // Within 1 km the model gives free space: 10 W e.i.r.p. make sqrt(300) V / 800 m = 86.7 dB(uV/m). The tolerance is
    // for the fraction that a result file cuts off, and for where in its cell a sample falls.
    constexpr double ToleranceDb = 1.5;
    const Raster field = Show(TViewMode::Field, {0});
    EXPECT_NEAR(CellNear(field, 0, 8, 0), 86.7 + 3 + 10 - 2, ToleranceDb);
    EXPECT_NEAR(CellNear(field, 0, -8, 0), 86.7 + 3 - 10 - 2, ToleranceDb);
    EXPECT_EQ(CellNear(field, 0, 205, 0), NoValue);

    // The mobile sends 40 dBm through 3 dBi, and 800 m of free space at 450 MHz take 83.6 dB. Coverage is reckoned
    // against a dipole at the station, which is 2.15 dB more.
    const Raster coverage = Show(TViewMode::Coverage, {0});
    EXPECT_NEAR(CellNear(coverage, 0, 8, 0), 40 + 3 - 83.6 + 10 - 1 + 2.15, ToleranceDb + 0.5);

    const Raster second = Show(TViewMode::Field, {1});
    std::vector<std::int8_t> larger(field.Cells().size());
    std::ranges::transform(field.Cells(), second.Cells(), larger.begin(), std::ranges::max);
    EXPECT_TRUE(std::ranges::equal(Show(TViewMode::Field, {0, 1}).Cells(), larger));

    const Raster servers = Show(TViewMode::BestServer, {0, 1});
    EXPECT_EQ(CellNear(servers, 0, 8, 0), 0);
    EXPECT_EQ(CellNear(servers, 1, 0, 8), 1);

    Work.ViewSettings.CurrentReceiverIndex = Sight;
    EXPECT_EQ(CellNear(Show(TViewMode::Coverage, {0}), 0, 1, 0), 100);
}

} // namespace
} // namespace kv::test
