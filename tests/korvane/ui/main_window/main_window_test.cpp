#include "korvane/core/antenna/antenna.h"
#include "korvane/core/maps/transforms.h"
#include "korvane/core/results/display.h"
#include "korvane/core/results/palettes.h"
#include "korvane/ui/main_window/main_window.h"
#include "korvane/ui/map_view/map_view.h"
#include "korvane/ui/print/print_options_dialog.h"
#include "platform/code_page.h"
#include "tests/calculator/task_runs.h"
#include "tests/korvane/ui/project_window/project_window_fixture.h"
#include "tests/support/polish_data_set.h"
#include "tests/support/test_process.h"
#include "widgets/check_list.h"
#include "widgets/qt_text.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>

#include <cstddef>
#include <cstring>
#include <map>
#include <ranges>
#include <tuple>
#include <utility>

namespace kv::test {
namespace {

using testing::HasSubstr;

struct RunningProgram : testing::Test, TestInstallation {
    Dialogs Watchdog;
    TMain Window{State()};
};

struct MainWindow : ProjectWindowHands<RunningProgram> {
    MainWindow()
    {
        Window.resize(1366, 900);
        Window.resizeDocks({&Find<QDockWidget>(Window, "pProject")}, {380}, Qt::Vertical);
        Activate(Window);
    }

    void Open(const fs::path& path)
    {
        Watchdog.ExpectFile(path);
        Press(Window, "Ctrl+O");
    }

    void OpenDemoFile() { Open(Dir / "Projects/Demo.kvp"); }
    TProject& Project() const { return *Work.ActiveProject; }
    std::string Saved() const { return ReadFile(Project().FileName).value_or(""); }
    QAction& Action(const char* name) const { return Find<QAction>(Window, name); }
    QString Text(const char* label) const { return Find<QLabel>(Window, label).text(); }

    QString Available() const
    {
        QStringList names;
        for (const char* name : {"actElevation", "actField", "actCoverage", "actDomination", "actRunCalculations",
                                 "actPrjDelStation", "actPrjDelRx", "actSelResults"}) {
            if (Action(name).isEnabled())
                names << name + 3;
        }
        return names.join(' ');
    }

    /// Runs the real calculator for all stations and classes.
    void RunCalculations()
    {
        ClickNode("Base stations");
        Watchdog.Expect("CalculateDlg", [](QWidget& dialog) {
            Enter(dialog, "edRange", "12");
            Click(dialog, "bOK");
        });
        Press(Window, "F9");
        ASSERT_TRUE(WaitUntil([this] {
            try {
                return !ReadFieldResult(Project().Bases.back()->Fields.back().File).Cells.empty();
            } catch (const std::runtime_error&) {
                return false;
            }
        }));
    }

    void ShowResults(const char* shortcut)
    {
        Watchdog.ExpectAndClick("SelectResDlg", "bOK");
        Press(Window, shortcut);
    }

    /// Shows the results of the stations at these places in the project alone.
    void ShowResultsOf(const char* shortcut, std::vector<int> places)
    {
        Watchdog.Expect("SelectResDlg", [places = std::move(places)](QWidget& dialog) {
            Click(dialog, "bNone");
            for (const int place : places)
                Find<CheckList>(dialog, "clbBases").SetChecked(place, true);
            Click(dialog, "bOK");
        });
        Press(Window, shortcut);
    }

    /// The cells of the display that is shown which differ from those of the same display built afresh from the
    /// stations at these places.
    std::ptrdiff_t CellsUnlikeAFreshDisplay(std::vector<int> places)
    {
        const std::optional<Raster> fresh = BuildResultRaster(State(), Work.ViewMode, places, Ui);
        if (!fresh || !Work.DisplayRaster)
            return -1;
        const auto shown = Work.DisplayRaster->Cells();
        return std::ranges::count_if(std::views::iota(std::size_t{0}, shown.size()),
                                     [&](std::size_t i) { return shown[i] != fresh->Cells()[i]; });
    }

    void RemoveStation(const TBaseStation& station)
    {
        ClickNode(ToQString(station.Name));
        Watchdog.ExpectMessage("remove the base station", QMessageBox::Yes);
        Action("actPrjDelStation").trigger();
        EXPECT_TRUE(Watchdog.AllOpened());
    }

    /// The results of the class are asked for again when it is the current one.
    void RemoveReceiverClass(std::size_t index)
    {
        const bool current = std::cmp_equal(index, Work.ViewSettings.CurrentReceiverIndex);
        ClickNode(ToQString(Project().Receivers.at(index)->Name));
        Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
        if (current)
            Watchdog.ExpectAndClick("SelectResDlg", "bOK");
        Action("actPrjDelRx").trigger();
        EXPECT_TRUE(Watchdog.AllOpened());
    }

    void ChooseReceiver(int index) const { Find<QMenu>(Window, "miReceiver").actions().at(index)->trigger(); }

    QPoint InView(QPoint pixel) const
    {
        return pixel - QPoint(View.horizontalScrollBar()->value(), View.verticalScrollBar()->value());
    }

    QPoint Reveal(QPoint pixel) const
    {
        View.ScrollToPoint({pixel.x(), pixel.y()});
        return InView(pixel);
    }

    RgbColour ColourAt(QPoint pixel) const
    {
        const QPoint point = Reveal(pixel);
        return View.viewport()->grab().toImage().pixel(point) & 0xFFFFFF;
    }

    void ChooseInPopup(QPoint pixel, const char* item) const
    {
        const QPoint point = Reveal(pixel);
        QTest::mouseMove(View.viewport(), point);
        QContextMenuEvent request(QContextMenuEvent::Mouse, point, View.viewport()->mapToGlobal(point));
        QApplication::sendEvent(View.viewport(), &request);
        auto& popup = Find<QMenu>(Window, "pmMap");
        ASSERT_TRUE(popup.isVisible());
        QTest::mouseClick(&popup, Qt::LeftButton, {}, popup.actionGeometry(&Action(item)).center());
    }

    /// A project on a plain of 400 x 300 cells with a wall 900 m high, in columns 140 to 143.
    void CreateProjectOnAPlain()
    {
        WriteTestMap(
            Dir / "Maps/plain", TestMapHeader(400, 300),
            [](int col, int) { return col >= 140 && col < 144 ? 1000 : 100; }, [](int, int) { return 0; });
        Dir.Write("Maps/plain.map", R"(<Map Name="Plain"><Layer Name="Heights" Type="0" FilePath="plain.elv"/>
                                       <Layer Name="Clutter" Type="20" FilePath="plain.ras"/></Map>)");
        Dir.Write("maps.inf", "Plain=$(MAPS)/plain.map\n");
        Watchdog.Expect("NewProjectDlg", [this](QWidget& dialog) {
            Enter(dialog, "edPrjName", "Łąka");
            Enter(dialog, "edFreq", "450");
            Find<QComboBox>(dialog, "cbPropModel").setCurrentIndex(0);
            Enter(dialog, "edFileName", PathToQString(Dir / "Projects/new.kvp"));
            Click(dialog, "bOK");
        });
        Press(Window, "Ctrl+N");
    }

    void PlaceStation(QPoint pixel, const QString& name)
    {
        ChooseInPopup(pixel, "miAddBase");
        EXPECT_THAT(Saved(), HasSubstr("New base"));
        Edit("Name", name);
        Edit("Antenna height", "60");
        Pick("Antenna type", "Omni");
    }

    TMapView& View = Find<TMapView>(Window, "sbMap");
};

TEST_F(MainWindow, LeadsFromANewProjectToEveryDisplay)
{
    EXPECT_EQ(Available(), "");
    CreateProjectOnAPlain();
    ASSERT_TRUE(Work.ActiveProject);
    EXPECT_EQ(Available(), "Elevation");
    EXPECT_EQ(Text("lDescr"), "H [m]");
    EXPECT_EQ(ColourAt({30, 30}), ElevationPalette(Env)[15]);
    EXPECT_EQ(ColourAt({141, 30}), ElevationPalette(Env)[0]);

    PlaceStation({110, 160}, "West");
    EXPECT_EQ(Available(), "Elevation Field Coverage RunCalculations PrjDelStation");
    PlaceStation({280, 160}, "East");
    EXPECT_THAT(Saved(), HasSubstr("<Project Name=\"\xA3\xB9ka\" Map=\"$(MAPS)/plain.map\" F=\"450.0\">"));
    EXPECT_THAT(Saved(), HasSubstr("E=\"100.0\"></Location>\r\n    <BSParams H=\"60.0\""));
    RunCalculations();

    const QPoint nearWest(110, 175);
    const QPoint behindTheWall(147, 160);
    ShowResults("Ctrl+F");
    EXPECT_EQ(Text("lDescr"), "E [dBuV/m]");
    EXPECT_EQ(Work.ClassLimits, (TClassLimits{39, 35, 31, 27})) << "-100 dBm at 3 dBi and 450 MHz is 27.3 dB(uV/m)";
    EXPECT_EQ(ColourAt(nearWest), FieldPalette[0]);
    EXPECT_EQ(ColourAt(behindTheWall), FieldPalette[4]);
    EXPECT_EQ(ColourAt({20, 20}), NoDataColour);

    ShowResults("Ctrl+C");
    EXPECT_EQ(Text("lDescr"), "P [dBm]");
    EXPECT_EQ(ColourAt(nearWest), CoveragePalette[0]);

    ShowResults("Ctrl+D");
    EXPECT_EQ(Text("lDescr"), "BS");
    EXPECT_EQ(ColourAt(nearWest), DominationPalette[0]);
    EXPECT_EQ(ColourAt({280, 175}), DominationPalette[1]);
    EXPECT_EQ(ColourAt(behindTheWall), NoDataColour) << "no station hears anything from there";

    ShowResults("Ctrl+F");
    Watchdog.ExpectAndClick("SelectResDlg", "bOK");
    ChooseReceiver(3);
    EXPECT_EQ(Text("lDescr"), "C [%]");
    EXPECT_EQ(Text("sbReceiverName"), "KVSIGHT");
    EXPECT_EQ(Available(), "Elevation Coverage Domination RunCalculations SelResults");
    EXPECT_TRUE(Action("actCoverage").isChecked());
    EXPECT_EQ(ColourAt(behindTheWall), CoveragePalette[4]);
    EXPECT_EQ(ColourAt({140, 160}), CoveragePalette[0]) << "the edge of the wall is in plain sight";
    EXPECT_THAT(Saved(), HasSubstr("<Receiver>3</Receiver>"));
}

TEST_F(MainWindow, KeepsTheDisplayWhenItsDialogIsCancelledOrAnAntennaIsMissing)
{
    OpenDemoFile();
    RunCalculations();
    Watchdog.ExpectAndClick("SelectResDlg", "Button2");
    Press(Window, "Ctrl+F");
    EXPECT_TRUE(Action("actElevation").isChecked());

    RemoveFile(Dir / "Antennas/Yagi.ant");
    Watchdog.ExpectAndClick("SelectResDlg", "bOK");
    Watchdog.ExpectMessage("Cannot open antenna file\n" + PathToQString(Dir / "Antennas/Yagi.ant") + "\nStation: ");
    Press(Window, "Ctrl+F");
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
    EXPECT_TRUE(Action("actElevation").isChecked());
}

TEST_F(MainWindow, ShowsTheElevationWhenTheResultsOfAnEditedStationCannotBeRebuilt)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+F");
    const std::optional<ScreenPoint> site = GeoToScreen(Map, Project().Bases.front()->Position(), Work.ZoomScale());
    ASSERT_TRUE(site);
    const QPoint nearKopiec(site->x + 12, site->y + 12);
    ASSERT_THAT(FieldPalette, testing::Contains(ColourAt(nearKopiec)));

    // The antenna of the station is damaged, then its power is changed.
    const fs::path omni = Dir / "Antennas/Omni.ant";
    std::string damaged = ReadFile(omni).value();
    const float noNumber = NAN;
    std::memcpy(damaged.data() + offsetof(AntennaFileHeader, Gain), &noNumber, sizeof noNumber);
    Dir.Write("Antennas/Omni.ant", damaged);
    ClickNode("Kopiec");
    Watchdog.ExpectMessage("Cannot open antenna file\n" + PathToQString(omni) +
                           "\nThe gain in the file is not a number.\nStation: ");
    Edit("Power", "13");
    EXPECT_TRUE(Watchdog.AllOpened());
    EXPECT_THAT(Saved(), HasSubstr("P_dB=\"13.0\""));
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
    EXPECT_TRUE(Action("actElevation").isChecked());
    EXPECT_FALSE(Action("actSelResults").isEnabled());
    EXPECT_EQ(Text("lDescr"), "H [m]");
    EXPECT_NE(std::ranges::find(ElevationPalette(Env), ColourAt(nearKopiec)), ElevationPalette(Env).end());
}

TEST_F(MainWindow, KeepsTheCurrentClassWhenAnotherIsRemoved)
{
    OpenDemoFile();
    RunCalculations();
    ChooseReceiver(1);
    ShowResults("Ctrl+C");
    const auto remove = [this](const QString& name) {
        ClickNode(name);
        Action("actPrjDelRx").trigger();
    };
    Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
    remove("Mobile");
    EXPECT_EQ(Text("sbReceiverName"), "Portable");
    EXPECT_EQ(Work.ViewMode, TViewMode::Coverage);

    Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
    Watchdog.ExpectAndClick("SelectResDlg", "Button2");
    remove("Portable");
    EXPECT_EQ(Text("sbReceiverName"), "Interference");
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
}

TEST_F(MainWindow, RecoloursCoverageForNewThresholdsAndWantsTwoBestServers)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+C");
    ClickNode("Project");
    Edit("Rel. power", "0,5,10,15");
    EXPECT_EQ(Work.ClassLimits[0] - Work.ClassLimits[3], 15);

    Watchdog.Expect("SelectResDlg", [](QWidget& dialog) {
        Click(dialog, "bNone");
        Find<CheckList>(dialog, "clbBases").SetChecked(0, true);
        Click(dialog, "bOK");
    });
    Press(Window, "Ctrl+D");
    EXPECT_EQ(Work.ViewMode, TViewMode::Coverage);
    EXPECT_TRUE(Action("actCoverage").isChecked());
}

TEST_F(MainWindow, PassesRenamesAndAModelChangeOnToTheDialogsAndMenus)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+F");
    const auto& calculated = Find<CheckList>(Window, "clbBase");
    const auto& shown = Find<CheckList>(Window, "clbBases");
    ClickNode("Kopiec");
    Edit("Name", "Kopa");
    EXPECT_EQ(calculated.item(0)->text() + shown.item(0)->text(), "KopaKopa");

    const TReceiver& current = *Work.CurrentReceiver();
    ClickNode(ToQString(current.Name));
    Edit("Name", "Pieszy");
    EXPECT_EQ(Find<QMenu>(Window, "miReceiver").actions().at(Work.ViewSettings.CurrentReceiverIndex)->text(), "Pieszy");

    ASSERT_NE(current.Method, "ITU-R 1546");
    const std::optional<ScreenPoint> site = GeoToScreen(Map, Project().Bases.front()->Position(), Work.ZoomScale());
    ASSERT_TRUE(site);
    const QPoint nearKopa(site->x + 12, site->y + 12);
    EXPECT_NE(ColourAt(nearKopa), NoDataColour);
    Pick("Propagation model", "ITU-R 1546");
    EXPECT_FALSE(shown.item(0)->flags().testFlag(Qt::ItemIsEnabled)) << "the results are those of the other model";
    EXPECT_EQ(ColourAt(nearKopa), NoDataColour);
}

TEST_F(MainWindow, RenumbersTheBestServersWhenAStationIsRemoved)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+D");
    const std::optional<ScreenPoint> site = GeoToScreen(Map, Project().Bases.at(1)->Position(), Work.ZoomScale());
    ASSERT_TRUE(site);
    const QPoint nearSecond(site->x + 12, site->y + 12);
    EXPECT_EQ(ColourAt(nearSecond), DominationPalette[1]);

    ClickNode(ToQString(Project().Bases.front()->Name));
    Watchdog.ExpectMessage("remove the base station", QMessageBox::Yes);
    Action("actPrjDelStation").trigger();
    EXPECT_EQ(Work.ViewMode, TViewMode::BestServer);
    EXPECT_EQ(ColourAt(nearSecond), DominationPalette[0]);
}

TEST_F(MainWindow, ShowsTheResultsOfTheStationsThatRemainAfterARemoval)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+F");
    RemoveStation(*Project().Bases.front());
    ASSERT_EQ(Project().Bases.size(), 4U);
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({0, 1, 2, 3}), 0);

    // Neither a class nor a station whose results are not shown changes the map, and the one station shown stays so
    // alone. The removal of a station refills the dialog, that of another class keeps its checks.
    ShowResultsOf("Ctrl+Alt+R", {2});
    const TBaseStation& shown = *Project().Bases.at(2);
    ASSERT_EQ(Work.ViewSettings.CurrentReceiverIndex, 0);
    RemoveReceiverClass(1);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({2}), 0);
    EXPECT_EQ(Find<CheckList>(Window, "clbBases").CheckedIndexes(), std::vector{2});
    RemoveStation(*Project().Bases.at(0));
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({1}), 0);
    EXPECT_EQ(Find<CheckList>(Window, "clbBases").CheckedIndexes(), (std::vector{0, 1, 2}));
    RemoveStation(shown);
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
    EXPECT_TRUE(Action("actElevation").isChecked());
    EXPECT_EQ(Text("lDescr"), "H [m]");

    // The best server wants two stations.
    ShowResults("Ctrl+D");
    EXPECT_EQ(Work.ViewMode, TViewMode::BestServer);
    RemoveStation(*Project().Bases.back());
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
    EXPECT_EQ(Text("lDescr"), "H [m]");
}

TEST_F(MainWindow, RemovesAStationFromTheResultsOnTheMapWhateverTheDialogWasLeftWith)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+F");
    const auto cancelTheDialog = [this](const std::function<void(QWidget&)>& change) {
        Watchdog.Expect("SelectResDlg", [change](QWidget& dialog) {
            change(dialog);
            Click(dialog, "Button2");
        });
        Press(Window, "Ctrl+Alt+R");
    };
    cancelTheDialog([](QWidget& dialog) { Find<CheckList>(dialog, "clbBases").SetChecked(0, false); });
    EXPECT_EQ(CellsUnlikeAFreshDisplay({0, 1, 2, 3, 4}), 0);
    RemoveStation(*Project().Bases.front());
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({0, 1, 2, 3}), 0);

    cancelTheDialog([](QWidget& dialog) { Click(dialog, "bNone"); });
    RemoveStation(*Project().Bases.front());
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({0, 1, 2}), 0);
    EXPECT_EQ(Find<CheckList>(Window, "clbBases").CheckedIndexes(), (std::vector{0, 1, 2}))
        << "the removal refills the dialog";
}

TEST_F(MainWindow, KeepsTheStationsOfTheMapThroughARenameAndAnAddedStationAndPrintsThem)
{
    OpenDemoFile();
    RunCalculations();
    ShowResultsOf("Ctrl+F", {1});
    const std::vector<std::int8_t> shown(Work.DisplayRaster->Cells().begin(), Work.DisplayRaster->Cells().end());
    ClickNode("Patria");
    Edit("Name", "Patria II");
    RemoveStation(*Project().Bases.at(2));
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_TRUE(std::ranges::equal(Work.DisplayRaster->Cells(), shown)) << "Grodzisko was not shown";

    Action("actPrjAddStation").trigger();
    auto& options = Find<TPrintOptDlg>(Window, "PrintOptDlg");
    Watchdog.Expect("PrnSetupDlg", [](QWidget& setup) {
        Find<QComboBox>(setup, "cbPrinter").setCurrentIndex(0);
        Find<QComboBox>(setup, "cbPaper").setCurrentText("A4");
        Click(setup, "bOK");
    });
    options.SetUpPrinter(nullptr);
    Watchdog.Expect("PrintOptDlg", [](QWidget& dialog) {
        Find<QCheckBox>(dialog, "cbPrintBases").setChecked(true);
        Click(dialog, "bPrint");
    });
    const fs::path pdf = Dir / "map.pdf";
    Watchdog.ExpectFile(pdf);
    Press(Window, "Ctrl+P");
    ASSERT_TRUE(Watchdog.AllOpened());
    const std::string printed = RunProcess({"pdftotext", "-enc", "UTF-8", pdf, "-"}).Output;
    EXPECT_THAT(printed, HasSubstr("Stacja bazowa:\nSowia Góra\n")) << "the map shows one station";
}

TEST_F(MainWindow, KeepsTheResultsShownThroughTheRemovalOfAnotherClassAndDropsThemWithTheLast)
{
    OpenDemoFile();
    RunCalculations();
    ShowResults("Ctrl+D");
    ShowResultsOf("Ctrl+Alt+R", {1});
    ASSERT_EQ(Work.ViewMode, TViewMode::BestServer);
    const std::vector<std::int8_t> shown(Work.DisplayRaster->Cells().begin(), Work.DisplayRaster->Cells().end());
    RemoveReceiverClass(1);
    EXPECT_EQ(Work.ViewMode, TViewMode::BestServer);
    EXPECT_TRUE(std::ranges::equal(Work.DisplayRaster->Cells(), shown));
    // Another station goes, and the one shown is numbered anew.
    RemoveStation(*Project().Bases.front());
    EXPECT_EQ(Work.ViewMode, TViewMode::BestServer);
    EXPECT_EQ(CellsUnlikeAFreshDisplay({0}), 0);

    // The current class goes last, and with it every result that there was to offer.
    ShowResults("Ctrl+C");
    while (Project().Receivers.size() > 1)
        RemoveReceiverClass(1);
    ASSERT_EQ(Work.ViewMode, TViewMode::Coverage);
    ClickNode(ToQString(Project().Receivers.front()->Name));
    Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
    Action("actPrjDelRx").trigger();
    EXPECT_TRUE(Watchdog.AllOpened());
    EXPECT_EQ(Work.ViewMode, TViewMode::Elevation);
    EXPECT_TRUE(Action("actElevation").isChecked());
    EXPECT_EQ(Text("lDescr"), "H [m]");
}

TEST_F(MainWindow, KeepsTheZoomAndThePlaceOfTheViewThroughRemovals)
{
    OpenDemoFile();
    RunCalculations();
    Press(Window, "F3");
    Press(Window, "F3");
    View.ScrollToPoint({1100, 700});
    const auto place = [this] {
        return std::tuple(Work.ZoomLevel, View.horizontalScrollBar()->value(), View.verticalScrollBar()->value());
    };
    const auto before = place();
    ASSERT_EQ(before, std::tuple(2, 1100 - View.viewport()->width() / 2, 700 - View.viewport()->height() / 2));

    RemoveStation(*Project().Bases.front());
    EXPECT_EQ(place(), before) << "over the elevation";
    ShowResults("Ctrl+F");
    RemoveStation(*Project().Bases.front());
    EXPECT_EQ(place(), before) << "over the field strength";

    RemoveReceiverClass(1);
    EXPECT_EQ(place(), before) << "another class";
    RemoveReceiverClass(0);
    EXPECT_EQ(Work.ViewMode, TViewMode::Field);
    EXPECT_EQ(place(), before) << "the current class";
}

TEST_F(MainWindow, HoldsAnInvalidStationUntilItIsRemoved)
{
    OpenDemoFile();
    Action("actPrjAddStation").trigger();
    Watchdog.ExpectMessage("Antenna not selected");
    ClickNode("Kopiec");
    EXPECT_EQ(Selection(), "New base");

    Watchdog.ExpectMessage("remove the base station", QMessageBox::Yes);
    Action("actPrjDelStation").trigger();
    EXPECT_THAT(Saved(), Not(HasSubstr("New base")));
}

TEST_F(MainWindow, ShowsAFailedSaveAndKeepsTheEdit)
{
    OpenDemoFile();
    const std::string before = Saved();
    const FileSizeLimit fullDisk(100);
    Watchdog.ExpectMessage("Demo.kvp");
    Action("actPrjAddRx").trigger();
    EXPECT_EQ(Selection(), "New receiver");
    EXPECT_EQ(Saved(), before);
}

TEST_F(MainWindow, RefusesAClassWhoseModelNameCannotBeStoredInAProjectWithoutClasses)
{
    OpenDemoFile();
    while (!Project().Receivers.empty()) {
        Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
        ClickNode(QString::fromStdString(Project().Receivers.front()->Name));
        Action("actPrjDelRx").trigger();
    }
    Env.DefModel = "Hata; urban";
    Watchdog.ExpectMessage("cannot contain the character ';'");
    Action("actPrjAddRx").trigger();
    EXPECT_TRUE(Project().Receivers.empty());
}

TEST_F(MainWindow, HasNoProjectAfterAFailedOpen)
{
    OpenDemoFile();
    Watchdog.ExpectFile(Dir.Write("cut.kvp", Saved().substr(0, 500)));
    Watchdog.ExpectMessage("Cannot load project");
    Press(Window, "Ctrl+O");
    EXPECT_FALSE(Work.ActiveProject);
    EXPECT_EQ(Available(), "");
    EXPECT_EQ(Tree.topLevelItemCount(), 0);
    EXPECT_EQ(Text("lDescr"), "");
}

TEST_F(MainWindow, SaysOnceForEachProjectThatARegistryIsSavedAsUtf16)
{
    std::map<std::string, std::string> registries;
    const auto save = [&](const char* name, bool asUtf16) {
        const std::string& text = registries.try_emplace(name, ReadFile(Dir / name).value()).first->second;
        Dir.Write(name, asUtf16 ? Utf16Text(Cp1250ToUtf8(text)) : text);
    };
    const auto expectRefusal = [this](const char* name) {
        Watchdog.ExpectMessage("Cannot read " + PathToQString(Dir / name) + ": it is saved as UTF-16.");
    };
    const auto addAndRemoveAClass = [this] {
        Action("actPrjAddRx").trigger();
        Watchdog.ExpectMessage("remove the receiver definition", QMessageBox::Yes);
        Action("actPrjDelRx").trigger();
        ClickNode("Project");
        EXPECT_TRUE(Watchdog.AllOpened());
    };

    save("maps.inf", true);
    Watchdog.ExpectFile(Dir / "Projects/Demo.kvp");
    expectRefusal("maps.inf");
    Press(Window, "Ctrl+O");
    addAndRemoveAClass();
    EXPECT_EQ(Value("Frequency [MHz]"), "450.0");
    EXPECT_EQ(Value("Map name"), "");

    save("model.inf", true);
    expectRefusal("model.inf");
    addAndRemoveAClass();

    save("maps.inf", false);
    save("model.inf", false);
    addAndRemoveAClass();
    EXPECT_EQ(Value("Map name"), "Demo (invented)");
    save("maps.inf", true);
    expectRefusal("maps.inf");
    addAndRemoveAClass();

    Watchdog.ExpectFile(Dir / "Projects/Demo.kvp");
    expectRefusal("maps.inf");
    Press(Window, "Ctrl+O");
    EXPECT_TRUE(Watchdog.AllOpened());
}

TEST_F(MainWindow, OpensAProjectWhoseMapOrElevationIsMissingAndSaysWhichFile)
{
    for (const auto& [file, message] :
         {std::pair("Maps/Demo.map", "Map not found\n"), {"Maps/Demo.elv", "Elevation layer not found\n"}}) {
        SCOPED_TRACE(file);
        const fs::path kept = Dir.Write("kept", ReadFile(Dir / file).value());
        RemoveFile(Dir / file);
        Watchdog.ExpectFile(Dir / "Projects/Demo.kvp");
        Watchdog.ExpectMessage(message + PathToQString(Dir / file));
        Press(Window, "Ctrl+O");
        Press(Window, "Ctrl+E");
        EXPECT_EQ(Selection(), "Project: Demo (invented)");
        EXPECT_FALSE(Window.grab().isNull());
        fs::rename(kept, Dir / file);
    }
}

TEST_F(MainWindow, OpensCalculatesAndShowsAWindowsDataSetAndItsPathsReadably)
{
    const PolishDataSet set(*this);
    // Also saved as UTF-8 by an editor, and with a layer whose file is missing, which one warning names.
    for (const WindowsTexts& texts : {WindowsTexts{}, WindowsTexts{.Utf8 = true, .LayerWithoutFile = true}}) {
        SCOPED_TRACE(texts.Utf8);
        set.WriteWindowsTexts(texts);
        Watchdog.ExpectFile(set.ProjectFile());
        if (texts.LayerWithoutFile)
            Watchdog.ExpectMessage("\nDrogi leśne: " + PathToQString(set.MapFolder() / "Drogi leśne.bin"));
        Press(Window, "Ctrl+O");
        ASSERT_TRUE(Work.ActiveProject);
        EXPECT_TRUE(Watchdog.AllOpened());
        EXPECT_NO_THROW(Node("Map: Góry Świętokrzyskie"));
        EXPECT_NO_THROW(Node(ToQString(set.AntennaDescription())));
        EXPECT_NO_THROW(Node("Święty Krzyż"));
        ClickNode("Project: Sieć łączności");
        EXPECT_EQ(Value("Map name"), "Góry Świętokrzyskie");
        ClickNode("Map: Góry Świętokrzyskie");
        EXPECT_EQ(Value("User objects"),
                  QString::fromStdString((set.ProjectFile().parent_path() / PolishDataSet::UserObjectsFile).string()));

        RunCalculations();
        ShowResults("Ctrl+C");
        EXPECT_EQ(Text("lDescr"), "P [dBm]");
        // The station stands in the middle of the map, of 120 by 100 cells, and reaches all of it.
        for (const QPoint pixel : {QPoint(30, 75), QPoint(90, 25)})
            EXPECT_THAT(CoveragePalette, testing::Contains(ColourAt(pixel))) << pixel.x() << ',' << pixel.y();
    }
}

TEST_F(MainWindow, SavesADraggedPrintAreaAndTheZoom)
{
    CreateProjectOnAPlain();
    QTest::mousePress(View.viewport(), Qt::LeftButton, {}, InView({4, 4}));
    QTest::mouseMove(View.viewport(), InView({54, 104}));
    QTest::mouseRelease(View.viewport(), Qt::LeftButton, {}, InView({54, 104}));
    EXPECT_THAT(Saved(), HasSubstr(R"(<Area Org="50,0" Size="350,200">)"));

    Press(Window, "F3");
    Press(Window, "F3");
    Press(Window, "Ctrl+Ins");
    EXPECT_NEAR(QApplication::clipboard()->image().width(), 800, 1);
    EXPECT_EQ(ReadIntSetting(Env, setting::Zoom, 0), 2);
}

TEST_F(MainWindow, GivesAPlacedObjectAFile)
{
    CreateProjectOnAPlain();
    ChooseInPopup({200, 100}, "miPlaceObj");
    auto& editor = Find<QWidget>(Window, "edNewObject");
    Type(editor, "Well");
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_THAT(ReadFile(Dir / "Projects/objects.usr").value_or(""), HasSubstr(",Well"));
    EXPECT_THAT(Saved(), HasSubstr("objects.usr"));
}

TEST_F(MainWindow, ShowsTheProfileFromAStationToAClick)
{
    CreateProjectOnAPlain();
    PlaceStation({110, 160}, "West");
    ChooseInPopup({110, 160}, "miProfile");
    QTest::mouseMove(View.viewport(), InView({210, 160}));
    EXPECT_EQ(Text("sbDistance"), "10.0 km");
    Watchdog.Expect("ProfileWnd", [this](QWidget& window) {
        EXPECT_THAT(Text("lRecv").toStdString(), HasSubstr("2. Mobile"));
        window.close();
    });
    QTest::mouseClick(View.viewport(), Qt::LeftButton, {}, InView({210, 160}));
}

TEST_F(MainWindow, LeavesAnOldExportWhenAStationHasNoAntenna)
{
    OpenDemoFile();
    Watchdog.ExpectFile(Dir / "table");
    Action("actExport").trigger();
    const std::string table = ReadFile(Dir / "table.txt").value_or("");
    EXPECT_THAT(table, HasSubstr("Kopiec\t50N43.17\t021E00.26"));

    Action("actPrjAddStation").trigger();
    Watchdog.ExpectFile(Dir / "table.txt");
    Watchdog.ExpectMessage("already exists", QMessageBox::Yes);
    Watchdog.ExpectMessage("Antenna name is empty");
    Action("actExport").trigger();
    EXPECT_EQ(ReadFile(Dir / "table.txt"), table);
}

TEST_F(MainWindow, StartsAnExternalToolWithoutAShell)
{
    Dir.Write("tools.inf", "Mark & go=touch \"$(KORVANE)/a;b c\"\n");
    Watchdog.ExpectAndClick("OptionsDlg", "bOk");
    Action("mOptions").trigger();
    const QList<QAction*> items = Find<QMenu>(Window, "mTools").actions();
    ASSERT_EQ(items.size(), 3);
    items.back()->trigger();
    EXPECT_TRUE(WaitUntil([this] { return FileExists(Dir / "a;b c"); }));
}

} // namespace
} // namespace kv::test
