#include "korvane/ui/legend/legend_window.h"
#include "tests/korvane/ui/small_map.h"
#include "tests/support/ui_driver.h"

#include <QLabel>

namespace kv::test {
namespace {

struct Legend : SmallMap {
    QImage Show(TViewMode mode)
    {
        Work.ViewMode = mode;
        Window.SetMode(mode);
        Window.show();
        return Find<QWidget>(Window, "pbLegend").grab().toImage();
    }

    void ExpectLegend(TViewMode mode, const QString& unit, std::span<const RgbColour> colours)
    {
        const QImage picture = Show(mode);
        std::vector<RgbColour> boxes;
        for (int top = 8; top < picture.height() && ColourAt(picture, 8, top) == 0; top += 16)
            boxes.push_back(ColourAt(picture, 18, top + 5));
        EXPECT_EQ(boxes, std::vector(colours.begin(), colours.end())) << unit.toStdString();
        EXPECT_EQ(Find<QLabel>(Window, "lDescr").text(), unit);
    }

    TLegendWnd Window{State()};
};

TEST_F(Legend, ShowsTheUnitAndColoursOfEachDisplay)
{
    Env.Elevation = ElevationColours::Colour;
    ExpectLegend(TViewMode::Elevation, "H [m]", ColourPalette);
    Env.Elevation = ElevationColours::Grey;
    ExpectLegend(TViewMode::Elevation, "H [m]", GreyPalette);
    ExpectLegend(TViewMode::Field, "E [dBuV/m]", FieldPalette);
    ExpectLegend(TViewMode::Coverage, "P [dBm]", CoveragePalette);
    Work.ActiveProject->Receivers.front()->LineOfSight = true;
    ExpectLegend(TViewMode::Coverage, "C [%]", CoveragePalette);
    Work.ActiveProject->Receivers.clear();
    ExpectLegend(TViewMode::Coverage, "P [dBm]", CoveragePalette);
    ExpectLegend(TViewMode::None, "", {});

    for (int count = 1; count <= 20; ++count) {
        AddStation(100, 100);
        ExpectLegend(TViewMode::BestServer, "BS", std::span(DominationPalette).first(std::min(count, 15)));
    }
}

TEST_F(Legend, LabelsTheHeightsFromTheHighestInSixteenths)
{
    const QRect firstFourLabels(32, 14, 40, 64);
    Map.LoadedMapHeader.hmin = 200;
    Map.LoadedMapHeader.hmax = 1000;
    const QImage heights = Show(TViewMode::Elevation).copy(firstFourLabels);

    Work.ClassLimits = {1000, 950, 900, 850};
    EXPECT_TRUE(Show(TViewMode::Field).copy(firstFourLabels) == heights);
    Work.ClassLimits[3] = 851;
    EXPECT_FALSE(Show(TViewMode::Field).copy(firstFourLabels) == heights);
}

TEST_F(Legend, LabelsOnlyTheBordersBetweenHeightsAndNumbersTheServersFromOne)
{
    const auto blank = [](const QImage& picture, const QRect& part) {
        const QImage piece = picture.copy(part);
        for (int y = 0; y < piece.height(); ++y) {
            for (int x = 0; x < piece.width(); ++x) {
                if (piece.pixel(x, y) != piece.pixel(0, 0))
                    return false;
            }
        }
        return true;
    };
    const QRect lastBorder(32, 240, 40, 12);
    const QImage heights = Show(TViewMode::Elevation);
    EXPECT_FALSE(blank(heights, lastBorder));
    EXPECT_TRUE(blank(heights, lastBorder.translated(0, 16))) << "sixteen colours have fifteen borders";

    // The numbers stand beside their boxes, where the limits stand between two.
    for (int count = 0; count < 3; ++count)
        AddStation(100, 100);
    const QImage servers = Show(TViewMode::BestServer);
    Work.ClassLimits = {1, 2, 3, 4};
    EXPECT_TRUE(servers.copy(32, 5, 40, 48) == Show(TViewMode::Field).copy(32, 14, 40, 48));
}

} // namespace
} // namespace kv::test
