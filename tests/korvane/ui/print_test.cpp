#include "korvane/core/maps/grids.h"
#include "korvane/core/results/display.h"
#include "korvane/ui/print/print_job.h"
#include "korvane/ui/print/print_options_dialog.h"
#include "platform/error.h"
#include "tests/support/test_installation.h"
#include "tests/support/test_process.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QImage>
#include <QPrinter>
#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

constexpr double PixelsPerMm = 10;

/// The demo, with an area that takes 2 x 3 sheets of A4 at 1:100 000.
struct Printing : testing::Test, TestInstallation {
    Printing()
    {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        PreparePrinter(Printer);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        Work.PrintArea = {120, 210, 300, 600};
        Work.PrintSettings.PageFit = false;
        Work.PrintSettings.Scale = 100;
        Work.ViewMode = TViewMode::Field;
    }

    void Print(std::vector<int> bases = {})
    {
        PrintMapToFile(Printer, {State(), PrintParamsOf(Printer), {Work.PrintSettings, "Zasięg", std::move(bases)}},
                       Pdf);
    }

    std::string Text() const { return RunProcess({"pdftotext", "-enc", "UTF-8", Pdf, "-"}).Output; }

    QImage Page(const char* number) const
    {
        const std::string picture = RunProcess({"pdftoppm", "-r", "254", "-f", number, "-l", number, Pdf}).Output;
        return QImage::fromData(QByteArray::fromStdString(picture));
    }

    TProject& Project = OpenDemo();
    QPrinter Printer;
    fs::path Pdf = Dir / "map.pdf";
};

/// The millimetres at which dark lines begin along a straight way across the page.
std::vector<double> LinesAlong(const QImage& page, QPoint fromMm, QPoint direction)
{
    std::vector<double> places;
    bool onLine = false;
    for (QPoint at = fromMm * PixelsPerMm; page.rect().contains(at); at += direction) {
        const bool dark = qGray(page.pixel(at)) < 170;
        if (dark && !onLine)
            places.push_back(QPoint::dotProduct(at, direction) / PixelsPerMm);
        onLine = dark;
    }
    return places;
}

TEST_F(Printing, TilesAGridTrueToScaleWithoutGapOrOverlap)
{
    Work.ViewSettings.Spacing = 5000;
    Work.DisplayRaster = NewRaster(Map, NoValue);
    Work.PrintSettings.PrintBases = Work.PrintSettings.PrintUser = false;
    for (const LayerNode& node : Map.LayerTree.Layers())
        node.Layer->Visible = false;
    Print();
    EXPECT_THAT(RunProcess({"pdfinfo", Pdf}).Output, ContainsRegex("Pages: +6\n"));

    const QImage first = Page("1");
    const QImage right = Page("2");
    const QImage below = Page("3");
    const std::vector<double> across = LinesAlong(first, {20, 100}, {1, 0});
    const std::vector<double> down = LinesAlong(first, {100, 20}, {0, 1});
    ASSERT_GE(across.size(), 3U);
    ASSERT_GE(down.size(), 3U);
    EXPECT_NEAR(across[1] - across[0], 50, 0.2);
    EXPECT_NEAR(down[1] - down[0], 50, 0.2);

    // Laid margin to margin, the sheets carry the grid on.
    EXPECT_NEAR(LinesAlong(right, {10, 100}, {1, 0}).at(0) + 190 - across.back(), 50, 0.2);
    EXPECT_NEAR(LinesAlong(below, {100, 10}, {0, 1}).at(0) + 277 - down.back(), 50, 0.2);
    for (const QRgb edge :
         {first.pixel(1998, 1000), right.pixel(101, 1000), first.pixel(1000, 2868), below.pixel(1000, 101)})
        EXPECT_EQ(edge & 0xFFFFFF, NoDataColour);
}

TEST(PrintGeometry, StepsByTheUsablePageOnADeviceWithAnOffset)
{
    const TPrintParams params({4960, 7016}, 600, {100, 100});
    EXPECT_EQ(std::tie(params.MarginX, params.Width, params.Height), std::tuple(136, 4488, 6544));
    EXPECT_EQ(TileOf(params, {1, 2}), QRect(4488, 2 * 6544, 4488, 6544));
    EXPECT_EQ(PagesNeeded(params, {20000, 10000}, 100), QSize(2, 1));
    EXPECT_EQ(FitScale(params, {15000, 10000}), 90);
}

TEST_F(Printing, WritesThePolishLegendAlsoWithoutAnAntenna)
{
    Work.PrintSettings.PageFit = true;
    Print({1});
    for (const char* text : {"Zasięg", "Obiekt użytkownika", "Sowia Góra", "Skala = 1:230 000", "ERP = "})
        EXPECT_THAT(Text(), HasSubstr(text));

    Project.Bases[1]->Antenna.clear();
    Print({1});
    EXPECT_THAT(Text(), AllOf(HasSubstr("Antena: Unassigned"), Not(HasSubstr("ERP"))));
}

TEST_F(Printing, CopesWithWhatAProjectMayLack)
{
    Project.Receivers.clear();
    Map.CoordPluginModule.reset();
    Work.ViewSettings.Spacing = 0;
    Work.PrintSettings.PageFit = true;
    Print({0});
    EXPECT_THAT(Text(), HasSubstr("Skala"));
}

TEST_F(Printing, ReportsAFullDiskAndKeepsTheOldFile)
{
    Dir.Write(Pdf, "old");
    const FileSizeLimit fullDisk(5000);
    EXPECT_THROW(Print(), Error);
    EXPECT_EQ(ReadFile(Pdf), "old");
}

TEST_F(Printing, ThePreviewTurnsPagesAndCancellingStoresNothing)
{
    Dialogs dialogs;
    dialogs.Expect("PrintOptDlg", [](QWidget& options) {
        Click(options, "cbPrintBases");
        Click(options, "bPreview");
        Click(options, "Button1");
    });
    dialogs.Expect("Print preview", [](QWidget& preview) {
        EXPECT_FALSE(Find<QWidget>(preview, "sbPageLeft").isEnabled());
        Click(preview, "sbPageRight");
        EXPECT_TRUE(Find<QWidget>(preview, "sbPageLeft").isEnabled());
        preview.close();
    });
    TPrintOptDlg(State(), nullptr).Print({});
    EXPECT_TRUE(Work.PrintSettings.PrintBases);
}

} // namespace
} // namespace kv::test
