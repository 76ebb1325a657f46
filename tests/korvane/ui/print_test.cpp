#include "korvane/core/maps/grids.h"
#include "korvane/core/results/display.h"
#include "korvane/ui/map_view/layer_style.h"
#include "korvane/ui/print/print_job.h"
#include "korvane/ui/print/print_options_dialog.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "tests/support/test_installation.h"
#include "tests/support/test_process.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"
#include "widgets/qt_text.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <gmock/gmock.h>

#include <algorithm>
#include <regex>

namespace kv::test {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::Field;
using testing::HasSubstr;

constexpr double PixelsPerMm = 10;

/// A word of a PDF page as pdftotext places it, in points from the top-left corner of the paper.
struct Word {
    std::string Text;
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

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

    std::vector<Word> Words(int page) const
    {
        const std::string number = std::to_string(page);
        const std::string text =
            RunProcess({"pdftotext", "-bbox", "-enc", "UTF-8", "-f", number, "-l", number, Pdf, "-"}).Output;
        static const std::regex word(
            R"re(xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)<)re");
        std::vector<Word> words;
        for (auto match = std::sregex_iterator(text.begin(), text.end(), word); match != std::sregex_iterator();
             ++match) {
            const auto& found = *match;
            words.push_back(
                {found[5], std::stod(found[1]), std::stod(found[2]), std::stod(found[3]), std::stod(found[4])});
        }
        return words;
    }

    /// The first word of that text on the page, from the top.
    Word FirstWord(int page, const std::string& text) const
    {
        std::vector<Word> words = Words(page);
        std::erase_if(words, [&](const Word& word) { return word.Text != text; });
        if (words.empty())
            throw std::runtime_error("No word " + text + " on page " + std::to_string(page));
        return *std::ranges::min_element(words, {}, &Word::Top);
    }

    int PageCount() const
    {
        std::smatch pages;
        const std::string info = RunProcess({"pdfinfo", Pdf}).Output;
        return std::regex_search(info, pages, std::regex(R"(Pages: +(\d+))")) ? std::stoi(pages[1]) : 0;
    }

    /// Leaves the printed map to the frame, the grid and the legend.
    void HideOverlays()
    {
        Work.PrintSettings.PrintBases = Work.PrintSettings.PrintUser = false;
        for (const LayerNode& node : Map.LayerTree.Layers())
            node.Layer->Visible = false;
    }

    /// Lets the dialog print into a PDF file on A4, whatever printers the machine has.
    void ChoosePdfFile(TPrintOptDlg& options)
    {
        Dialogs dialogs;
        dialogs.Expect("PrnSetupDlg", [](QWidget& setup) {
            Find<QComboBox>(setup, "cbPrinter").setCurrentIndex(0);
            Find<QComboBox>(setup, "cbPaper").setCurrentText("A4");
            Click(setup, "bOK");
        });
        options.SetUpPrinter(nullptr);
    }

    /// Points from the paper's edge.
    double ToPoints(double pixels) const { return pixels * 72 / Printer.resolution(); }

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

TEST_F(Printing, TakesTheCellsOfEachPageFromItsOwnPartOfTheArea)
{
    HideOverlays();
    Work.ViewSettings.Spacing = 0;
    Work.PrintSettings.PrintLegend = false;
    const TPrintArea& area = Work.PrintArea;
    Work.ClassLimits = {40, 39, 30, 20};
    Raster levels = NewRaster(Map, 40);
    for (int row = area.OrgY + area.Height / 2; row < area.OrgY + area.Height; ++row)
        std::ranges::fill(levels.Row(row), 41);
    Work.DisplayRaster = std::move(levels);
    Print();
    ASSERT_EQ(PageCount(), 6);

    // The area ends near the top of the last row of pages.
    const auto colourOf = [this](const char* page, int eighths) {
        const QImage picture = Page(page);
        return picture.pixel(picture.width() / 2, picture.height() * eighths / 8) & 0xFFFFFF;
    };
    EXPECT_EQ(colourOf("1", 4), FieldPalette[0]) << "the north is on the first row of pages";
    EXPECT_EQ(colourOf("6", 1), FieldPalette[1]);
}

TEST(PrintGeometry, StepsByTheUsablePageOnADeviceWithAnOffset)
{
    const TPrintParams params({4960, 7016}, 600, {100, 100});
    EXPECT_EQ(std::tie(params.MarginX, params.Width, params.Height), std::tuple(136, 4488, 6544));
    EXPECT_EQ(TileOf(params, {1, 2}), QRect(4488, 2 * 6544, 4488, 6544));
    EXPECT_EQ(PagesNeeded(params, {20000, 10000}, 100), QSize(2, 1));
    EXPECT_EQ(FitScale(params, {15000, 10000}), 90);
    // The fitted scale is the largest of whole tens that puts the area on one page.
    for (const QSizeF ground : {QSizeF(14000, 10000), QSizeF(10000, 41000), QSizeF(2200, 3000)}) {
        const int fitted = FitScale(params, ground);
        EXPECT_EQ(PagesNeeded(params, ground, fitted), QSize(1, 1)) << fitted;
        EXPECT_NE(PagesNeeded(params, ground, fitted - 10), QSize(1, 1)) << fitted;
    }
}

TEST_F(Printing, WritesThePolishLegendAlsoWithoutAnAntenna)
{
    Work.PrintSettings.PageFit = true;
    Print({1});
    for (const char* text : {"Zasięg", "Obiekt użytkownika", "Stacja bazowa:", "Sowia Góra",
                             "Skala = 1:230 000, 1 cm - 2.30 km", "ERP = "})
        EXPECT_THAT(Text(), HasSubstr(text));
    Print({0, 1});
    EXPECT_THAT(Text(), AllOf(Not(HasSubstr("Stacja bazowa:")), Not(HasSubstr("ERP")))) << "two stations have no block";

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

/// The words of one line, from left to right.
std::vector<std::string> LineOf(const std::vector<Word>& words, const Word& member)
{
    std::vector<Word> line;
    std::ranges::copy_if(words, std::back_inserter(line),
                         [&](const Word& word) { return std::abs(word.Top - member.Top) < 0.05; });
    std::ranges::sort(line, {}, &Word::Left);
    std::vector<std::string> texts;
    std::ranges::transform(line, std::back_inserter(texts), &Word::Text);
    return texts;
}

TEST_F(Printing, LabelsTheClassesOfEachDisplay)
{
    HideOverlays();
    Work.PrintSettings.PageFit = true;
    Work.ClassLimits = {60, 56, 52, 48};
    const MapHeader& header = Map.LoadedMapHeader;
    constexpr int Classes = 16;
    std::vector<std::string> heights;
    heights.reserve(Classes);
    for (int i = 0; i < Classes - 1; ++i)
        heights.push_back(Format("%.0f", header.hmax - i * (header.hmax - header.hmin) * 0.0625));
    heights.emplace_back("[m]");
    const std::vector<std::pair<TViewMode, std::vector<std::string>>> cases{
        {TViewMode::Elevation, heights},
        {TViewMode::Field, {"60", "56", "52", "48", "[dBuV/m]"}},
        {TViewMode::Coverage, {"60", "56", "52", "48", "[dBm]"}},
        {TViewMode::BestServer, {"1", "2", "3", "4", "5"}}};
    for (const auto& [mode, labels] : cases) {
        Work.ViewMode = mode;
        Print();
        EXPECT_EQ(LineOf(Words(1), FirstWord(1, labels.front())), labels) << static_cast<int>(mode);
    }
}

// Distances from the frame lines and from the pictures of the keys, in points on A4.
TEST_F(Printing, SetsTheFrameTextsAndTheKeysAtTheirDistances)
{
    Work.PrintSettings.PageFit = true;
    Work.ClassLimits = {60, 56, 52, 48};
    Print();
    const TPrintParams params = PrintParamsOf(Printer);
    const double frameLeft = ToPoints(params.OffsetX + params.MarginX);
    const double frameTop = ToPoints(params.OffsetY + params.MarginY);
    const double band = ToPoints(params.FrameBandPx());
    const double mapLeft = frameLeft + band;
    const double innerLine = frameLeft + band / 4;
    const double cornerTextHeight = QFontMetricsF(MapFont(5, 7200)).height() / 100;
    // The page has no room below this map, so the legend lies over its foot.
    const double x0 = mapLeft + ToPoints(params.MmToPixel(2.5));

    const std::vector<Word> words = Words(1);
    const auto topLeft = [&](const char* pattern) {
        std::vector<Word> found;
        std::ranges::copy_if(words, std::back_inserter(found),
                             [&](const Word& word) { return std::regex_match(word.Text, std::regex(pattern)); });
        return *std::ranges::min_element(found, {}, [](const Word& word) { return word.Top + word.Left; });
    };
    const Word degreesEast = topLeft(R"(\d\dE)");
    const Word minutesEast = topLeft(R"(\d\d\.\d\d)");
    const Word degreesNorth = topLeft(R"(\d\dN)");
    EXPECT_NEAR(degreesEast.Right, mapLeft - 1, 0.05);
    EXPECT_NEAR(minutesEast.Left, mapLeft + 1, 0.05);
    EXPECT_NEAR(degreesEast.Top, frameTop + band / 4 + 0.2 * cornerTextHeight, 0.1);
    EXPECT_NEAR(degreesNorth.Left, innerLine + 2, 0.05);

    const Word firstLimit = FirstWord(1, "60");
    EXPECT_NEAR((firstLimit.Left + firstLimit.Right) / 2, x0 + ToPoints(params.MmToPixel(8)), 0.05);
    EXPECT_NEAR(FirstWord(1, "Zasięg").Left, x0, 0.05);
    EXPECT_NEAR(FirstWord(1, "Stacja").Left, x0 + ToPoints(2 * params.MmToPixel(1.25)) + 1, 0.05);
}

TEST_F(Printing, PutsTheLegendBelowTheFrameOrOverTheFootOfTheMap)
{
    HideOverlays();
    const TPrintParams params = PrintParamsOf(Printer);
    const auto frameBottom = [&](int row) {
        const PrintSheet sheet(State(), params, {Work.PrintSettings, "Zasięg", {}});
        return ToPoints(params.OffsetY + params.MarginY + sheet.Image.height() - row * params.Height);
    };

    // A map wider than high leaves room on its page.
    const TPrintArea tall = Work.PrintArea;
    Work.PrintArea = {tall.OrgX, tall.OrgY, tall.Height, tall.Width / 2};
    Work.PrintSettings.PageFit = true;
    Print();
    EXPECT_GT(FirstWord(1, "Zasięg").Top, frameBottom(0));

    // With more than one row of pages it covers the map along the foot of the last row.
    Work.PrintArea = tall;
    Work.PrintSettings.PageFit = false;
    Print();
    ASSERT_EQ(PageCount(), 6);
    for (const int page : {1, 2, 3, 4})
        EXPECT_THAT(Words(page), Not(Contains(Field(&Word::Text, "Skala")))) << page;
    const double foot = frameBottom(2);
    EXPECT_LT(FirstWord(5, "Skala").Bottom, foot - ToPoints(params.FrameBandPx()));
    EXPECT_GT(FirstWord(5, "Skala").Top, foot - ToPoints(params.MmToPixel(60)));
}

/// The pages of the PDF file at that resolution.
std::vector<QImage> PagesOf(const fs::path& pdf, int dpi)
{
    const fs::path stem = pdf.parent_path() / "page";
    RunProcess({"pdftoppm", "-r", std::to_string(dpi), pdf, stem});
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(pdf.parent_path()))
        if (entry.path().filename().string().starts_with("page-"))
            files.push_back(entry.path());
    std::ranges::sort(files);
    std::vector<QImage> pages;
    for (const fs::path& file : files) {
        pages.push_back(QImage(PathToQString(file)).convertToFormat(QImage::Format_RGB32));
        fs::remove(file);
    }
    return pages;
}

std::string Show(const QRectF& rect)
{
    return Format("(%.1f, %.1f)-(%.1f, %.1f)", rect.left(), rect.top(), rect.right(), rect.bottom());
}

/// The pixels in which two pictures differ.
QRect Difference(const QImage& one, const QImage& other)
{
    QRect differ;
    for (int y = 0; y < std::min(one.height(), other.height()); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(one.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(other.constScanLine(y));
        const int width = std::min(one.width(), other.width());
        const auto first = std::mismatch(left, left + width, right).first;
        if (first == left + width)
            continue;
        const int last =
            static_cast<int>(std::mismatch(std::reverse_iterator(left + width), std::reverse_iterator(left),
                                           std::reverse_iterator(right + width))
                                 .first.base() -
                             left);
        differ |= QRect(static_cast<int>(first - left), y, last - static_cast<int>(first - left), 1);
    }
    return differ;
}

// Where the legend lies is found by printing with and without it.
TEST_F(Printing, KeepsTheLegendWholeOnOnePageAndClearOfTheFrame)
{
    constexpr int Dpi = 100;
    struct Layout {
        const char* Name;
        TPrintArea Area;
        int Scale; ///< 0 fits the map to one page.
        QPageLayout::Orientation Orientation;
        QSize Pages;
        int LegendPage; ///< Counted from 1.
    };
    const TPrintArea demo{130, 310, 760, 390};
    const TPrintArea narrow{120, 100, 100, 800};
    const std::vector<Layout> layouts{
        {"the last row too low for it", demo, 200, QPageLayout::Landscape, {2, 2}, 1},
        {"a last row and column of a few millimetres", {120, 210, 748, 266}, 100, QPageLayout::Portrait, {5, 2}, 1},
        {"a last row that holds it", demo, 100, QPageLayout::Portrait, {5, 2}, 6},
        {"room below the frame", demo, 0, QPageLayout::Portrait, {1, 1}, 1},
        {"no room below the frame", demo, 0, QPageLayout::Landscape, {1, 1}, 1},
        {"a narrow map", narrow, 100, QPageLayout::Portrait, {1, 3}, 3},
        {"a narrow map on one page", narrow, 0, QPageLayout::Portrait, {1, 1}, 1},
        {"a narrower map on one page", narrow, 0, QPageLayout::Landscape, {1, 1}, 1}};
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.Name);
        Work.PrintArea = layout.Area;
        Work.PrintSettings.PageFit = layout.Scale == 0;
        Work.PrintSettings.Scale = layout.Scale;
        Printer.setPageOrientation(layout.Orientation);
        const PrintSheet sheet(State(), PrintParamsOf(Printer), {Work.PrintSettings, "Zasięg", {1}});
        ASSERT_EQ(sheet.Pages, layout.Pages);
        Work.PrintSettings.PrintLegend = false;
        Print({1});
        const std::vector<QImage> without = PagesOf(Pdf, Dpi);
        Work.PrintSettings.PrintLegend = true;
        Print({1});
        const std::vector<QImage> with = PagesOf(Pdf, Dpi);
        ASSERT_EQ(with.size(), without.size());

        std::vector<int> drawnOn;
        for (size_t page = 0; page < with.size(); ++page)
            if (!Difference(with[page], without[page]).isEmpty())
                drawnOn.push_back(static_cast<int>(page) + 1);
        EXPECT_EQ(drawnOn, std::vector{layout.LegendPage});
        if (drawnOn != std::vector{layout.LegendPage})
            continue;
        const int index = layout.LegendPage - 1;
        const QRectF drawn = Difference(with[index], without[index]);

        // The sheet's rectangles in the pixels of that page.
        const TPrintParams& params = sheet.Params;
        const QPoint tile = TileOf(params, {index % sheet.Pages.width(), index / sheet.Pages.width()}).topLeft();
        const auto onPage = [&](const QRectF& onSheet) {
            const QPointF margin(params.OffsetX + params.MarginX, params.OffsetY + params.MarginY);
            const QRectF pixels = onSheet.translated(margin - tile);
            return QRectF(pixels.topLeft() * Dpi / params.Dpi, pixels.size() * Dpi / params.Dpi);
        };
        const QRectF printable = onPage({QPointF(tile), QSizeF(params.Width, params.Height)});
        const QRectF frame = onPage(sheet.Inset(0));
        const QRectF map = onPage(sheet.MapRect());
        const double halfFrameLine = params.PtToPixel(FrameLinePt) / 2 * Dpi / params.Dpi;
        // Below the frame, the legend's border is as wide as the frame line, and in line with it.
        const bool below = drawn.top() > frame.bottom();
        const double border = below ? halfFrameLine + 1 : 1;
        EXPECT_TRUE(printable.adjusted(-border, -border, border, border).contains(drawn))
            << Show(printable) << Show(drawn);
        if (below) {
            EXPECT_TRUE(frame.adjusted(-border, 0, border, with[index].height()).contains(drawn))
                << Show(frame) << Show(drawn);
        } else {
            EXPECT_TRUE(map.adjusted(-border, -border, border, border).contains(drawn)) << Show(map) << Show(drawn);
            if (index / sheet.Pages.width() == sheet.Pages.height() - 1) {
                EXPECT_NEAR(drawn.bottom(), map.bottom(), 1) << "along the foot of the map";
            }
        }
        // Its texts are there, and none is so small that it would not read.
        const auto pixels = [&](const Word& word) {
            return QRectF(QPointF(word.Left, word.Top) * Dpi / 72, QPointF(word.Right, word.Bottom) * Dpi / 72);
        };
        EXPECT_TRUE(drawn.contains(pixels(FirstWord(layout.LegendPage, "Skala"))));
        for (const Word& word : Words(layout.LegendPage)) {
            if (drawn.contains(pixels(word))) {
                EXPECT_GE(word.Bottom - word.Top, 5.5) << word.Text;
            }
        }
    }
}

TEST_F(Printing, PrintsOnePageAtTheFittedScaleAndSavesTheChoicesFirst)
{
    Work.PrintSettings.Scale = 50;
    TPrintOptDlg options(State(), nullptr);
    ChoosePdfFile(options);
    Dialogs dialogs;
    QString fitted;
    dialogs.Expect("PrintOptDlg", [&](QWidget& dialog) {
        fitted = Find<QLineEdit>(dialog, "edScale1").text();
        Click(dialog, "rbFitToPage");
        Click(dialog, "cbPrintUser");
        Enter(dialog, "udTSize", "20");
        Enter(dialog, "udLabSize", "50");
        Click(dialog, "bPreview");
        Click(dialog, "bPrint");
    });
    dialogs.Expect("Print preview", [](QWidget& preview) {
        EXPECT_TRUE(Find<QWidget>(preview, "pPages").isHidden());
        Click(preview, "bClose");
    });
    dialogs.ExpectFile(Pdf);
    options.Print({});
    EXPECT_EQ(PageCount(), 1);
    EXPECT_THAT(Text(),
                AllOf(HasSubstr("Skala = 1:" + fitted.toStdString() + " 000"), Not(HasSubstr("Obiekt użytkownika"))));
    const TPrintSettings& chosen = Work.PrintSettings;
    EXPECT_EQ(std::tie(chosen.PageFit, chosen.Scale, chosen.PrintUser, chosen.TitleSize, chosen.LabelSize),
              std::tuple(true, 50, false, 20, 50));

    Work.PrintSettings = {};
    OpenDemo();
    EXPECT_EQ(std::tie(chosen.PageFit, chosen.Scale, chosen.PrintUser, chosen.TitleSize),
              std::tuple(true, 50, false, 20));
}

TEST_F(Printing, CountsThePagesOfAScaleAndPrintsFromThePreview)
{
    TPrintOptDlg options(State(), nullptr);
    ChoosePdfFile(options);
    Dialogs dialogs;
    dialogs.Expect("PrintOptDlg", [](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "edPgCnt").text(), "6");
        Enter(dialog, "udScale", "200");
        EXPECT_EQ(Find<QLineEdit>(dialog, "edPgCnt").text(), "2");
        Click(dialog, "bPreview");
    });
    dialogs.Expect("Print preview", [](QWidget& preview) {
        EXPECT_FALSE(Find<QWidget>(preview, "pPages").isHidden());
        Click(preview, "bPrint");
    });
    dialogs.ExpectFile(Pdf);
    options.Print({});
    EXPECT_EQ(PageCount(), 2);
    EXPECT_EQ(Work.PrintSettings.Scale, 200);
}

// A minute of longitude at 50 degrees north is 11.9 mm long at 1:100 000, which is long enough for dots every 10
// seconds.
TEST_F(Printing, GraduatesTheFrameInMinutesAndDotsThemWhenLongEnough)
{
    HideOverlays();
    for (const auto& [scale, dotted] : {std::pair(100, true), std::pair(200, false)}) {
        Work.PrintSettings.Scale = scale;
        Print();
        const QImage first = Page("1");
        // Along the top edge of the first page, with the outer frame line at 10 mm and the inner one at 12 mm, and
        // short of the right edge of the frame.
        const auto upTo150Mm = [](std::vector<double> places) {
            std::erase_if(places, [](double mm) { return mm > 150; });
            return places;
        };
        const std::vector<double> dots = upTo150Mm(LinesAlong(first, {20, 11}, {1, 0}));
        const std::vector<double> blackMinutes = upTo150Mm(LinesAlong(first, {20, 12}, {1, 0}));
        EXPECT_EQ(dots.size() > 50, dotted) << scale;
        EXPECT_EQ(dots.empty(), !dotted) << scale;
        EXPECT_GE(blackMinutes.size(), 4U) << scale;
    }
}

TEST_F(Printing, ShowsTheFittedScaleAndThePagesOfTheChosenPaper)
{
    TPrintOptDlg options(State(), nullptr);
    ChoosePdfFile(options);
    Dialogs dialogs;
    dialogs.Expect("PrintOptDlg", [](QWidget& dialog) {
        const auto shown = [&] {
            return std::pair(Find<QLineEdit>(dialog, "edScale1").text(), Find<QLineEdit>(dialog, "edPgCnt").text());
        };
        EXPECT_EQ(shown(), std::pair(QString("230"), QString("6")));
        Click(dialog, "bPrinter");
        EXPECT_EQ(shown(), std::pair(QString("160"), QString("4")));
        Click(dialog, "Button1");
    });
    dialogs.Expect("PrnSetupDlg", [](QWidget& setup) {
        Find<QComboBox>(setup, "cbPaper").setCurrentText("A3");
        Click(setup, "bOK");
    });
    options.Print({});
    EXPECT_TRUE(dialogs.AllOpened());
}

TEST_F(Printing, DrawsLinesInWholePixelsOfTheDevice)
{
    const PrintSheet sheet(State(), TPrintParams({4960, 7016}, 600), {Work.PrintSettings, "", {}});
    TMapLayer layer;
    for (const auto& [tenthsOfAPoint, pixels] : {std::pair(5, 4.0), std::pair(0, 1.0), std::pair(30, 25.0)}) {
        layer.LineWidth = tenthsOfAPoint;
        EXPECT_EQ(sheet.PenOf(layer).widthF(), pixels) << tenthsOfAPoint;
    }
    EXPECT_EQ(sheet.Pen(Qt::black, InnerLinePt / 2.0).widthF(), 12);
    EXPECT_EQ(sheet.Pen(Qt::black, HairlinePt).widthF(), 2);
}

} // namespace
} // namespace kv::test
