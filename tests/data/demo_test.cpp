#include "korvane/core/antenna/catalogue.h"
#include "korvane/core/environ/model_loading.h"
#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/display.h"
#include "tests/support/test_installation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const TMapLayer& LayerNamed(const LoadedMap& map, std::string_view name)
{
    for (const LayerNode& node : map.LayerTree.Layers()) {
        if (node.Text == name)
            return *node.Layer;
    }
    throw std::out_of_range(std::string(name));
}

/// The colours that each fill at least a hundredth of the print area.
std::set<RgbColour> ShownColours(const TestInstallation& site)
{
    const auto colours = CellColours(site.Env, site.Work);
    const TPrintArea& area = site.Work.PrintArea;
    std::map<RgbColour, int> counts;
    for (int row = area.OrgY; row < area.OrgY + area.Height; ++row) {
        for (const std::int8_t cell : site.Work.DisplayRaster.value().Row(row).subspan(area.OrgX, area.Width))
            ++counts[colours[static_cast<std::uint8_t>(cell)]];
    }
    std::set<RgbColour> shown;
    for (const auto& [colour, count] : counts) {
        if (count >= area.Width * area.Height / 100)
            shown.insert(colour);
    }
    return shown;
}

TEST(Installation, FindsAllItNamesAfterBeingMoved)
{
    const TestInstallation site;
    EXPECT_EQ(ReadPathSetting(site.Env, setting::PropPrg), site.Dir / "Lib/kvprop");
    EXPECT_EQ(GetMapPath(site.Env, "Demo (invented)"), site.Dir / "Maps/Demo.map");
    for (const char* grid : {"1942", "1965", "kv", "null"})
        EXPECT_TRUE(CoordinatePlugin::Load(ReadPathSetting(site.Env, {"System", grid}))) << grid;
    for (const char* method : {"kvhata", "ITU-R 1546", "ITU-R 370", "KVSIGHT"})
        EXPECT_TRUE(IsValidModelLibrary(GetModelLib(site.Env, method))) << method;
    EXPECT_THAT(FillAntennaList(site.Env.AntennaDir),
                ElementsAre("Demo Omni (7.0 dBi)", "Demo Panel (11.0 dBi)", "Demo Yagi (12.0 dBi)"));
}

TEST(Demo, IsValidInEveryNode)
{
    TestInstallation site;
    const TProject& project = site.OpenDemo();
    EXPECT_EQ(project.Map, site.Dir / "Maps/Demo.map");
    EXPECT_THAT(project.Bases, SizeIs(5));
    EXPECT_THAT(project.Receivers, SizeIs(4));
    EXPECT_THAT(project.UserObjects->Objects, SizeIs(4));

    EXPECT_TRUE(project.Validate(site.Map, site.Ui));
    for (const auto& station : project.Bases) {
        EXPECT_TRUE(station->Validate(site.Map, site.Ui));
        EXPECT_GT(station->Erp(site.Env, project.F), 0) << station->Name;
        EXPECT_EQ(station->E, GetHeightAt(site.Map, GeoToMapPoint(site.Map, station->Position()))) << station->Name;
    }
    for (const auto& receiver : project.Receivers)
        EXPECT_TRUE(receiver->Validate(project, site.Env, site.Map, site.Ui));
    EXPECT_THAT(site.Ui.Messages, IsEmpty());
}

TEST(Demo, HasLayersThatAgreeWithItsGrids)
{
    TestInstallation site;
    site.OpenDemo();
    for (const LayerNode& node : site.Map.LayerTree.Layers().subspan(1))
        EXPECT_GT(node.Layer->Polylines.size() + node.Layer->Objects.size(), 0U) << node.Text;

    for (const MapPolyline& river : LayerNamed(site.Map, "Rivers").Polylines)
        EXPECT_GE(GetHeightAt(site.Map, river.Points.front()), GetHeightAt(site.Map, river.Points.back()));
    for (const UserObject& town : LayerNamed(site.Map, "Towns").Objects) {
        const int clutter = GetClutterProfile(site.Map, {town.X, town.Y}, {town.X + 1, town.Y}).at(0);
        EXPECT_NE(clutter & (ClutterUrbanLow | ClutterUrbanHigh), 0) << town.Name;
    }
}

TEST(Demo, ShowsEveryClassOfEveryResultDisplay)
{
    TestInstallation site;
    site.OpenDemo();
    const std::vector bases{0, 1, 2, 3, 4};
    site.Calculate({.Bases = bases, .Receivers = {0}, .RangeKm = 25});

    const auto show = [&](TViewMode mode) {
        site.Work.ViewMode = mode;
        site.Work.DisplayRaster = BuildResultRaster(site.State(), mode, bases, site.Ui);
        UpdateClassLimits(site.Work);
        return ShownColours(site);
    };
    EXPECT_THAT(show(TViewMode::Field), testing::IsSupersetOf(FieldPalette));
    EXPECT_THAT(show(TViewMode::Coverage), testing::IsSupersetOf(CoveragePalette));
    EXPECT_THAT(show(TViewMode::BestServer),
                testing::IsSupersetOf(DominationPalette.begin(), DominationPalette.begin() + 5));
}

} // namespace
} // namespace kv::test
