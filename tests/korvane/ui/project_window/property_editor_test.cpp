#include "korvane/core/maps/grids.h"
#include "korvane/core/maps/transforms.h"
#include "tests/korvane/ui/project_window/project_window_fixture.h"

#include <QColorDialog>
#include <QSignalSpy>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using PropertyEditing = ProjectWindowFixture;

TEST_F(PropertyEditing, TypedValuesPassTheirRowsFilterAndAreSaved)
{
    const struct {
        const char *Node, *Key, *Typed, *Shown, *Stored;
    } cases[] = {
        {"Project", "Frequency", "-4x55..5", "455.5", R"(F="455.5")"},
        {"Project", "Rel. power", "1, 5,9", "1,5,9,1", "<Thr>1,5,9,1<"},
        {"Kopiec", "Elevation", "-12", "12.0", R"(E="12.0")"},
        {"Kopiec", "Azimuth", "-45", "-45.0", R"(A="-45.0")"},
        {"Kopiec", "Tx losses", "3.5", "3.5", R"(L_Tx="3.5")"},
        {"Kopiec", "Rx losses", "4.5", "4.5", R"(L_Rx="4.5")"},
        {"Mobile", "Transmit power", "-7", "-7.0", R"(P="-7.0")"},
        {"Mobile", "Gain", "-1.5", "-1.5", R"(G="-1.5")"},
        {"Mobile", "Minimum power", "-95 dBm", "-95.0", R"(P_min="-95.0")"},
        {"KVSIGHT", "Minimum clearance", "-4.5", "45", R"(N_min="45")"},
        // A decimal comma is read as the point, and only once; the file keeps the point.
        {"Mobile", "Gain", "-2,5", "-2.5", R"(G="-2.5")"},
        {"Kopiec", "Tx losses", "1,2.3", "1.2", R"(L_Tx="1.2")"},
        {"Mobile", "Minimum power", "-95,5 dBm", "-95.5", R"(P_min="-95.5")"},
        {"KVSIGHT", "Minimum clearance", "3,5", "35", R"(N_min="35")"},
        {"Map", "Base station colour", "1g2ab3c", "#12AB3C", R"(Color="#12AB3C")"},
    };
    for (const auto& c : cases) {
        ClickNode(c.Node);
        Edit(c.Key, c.Typed);
        EXPECT_EQ(Value(c.Key), c.Shown);
        EXPECT_THAT(Saved(), HasSubstr(c.Stored));
    }
}

TEST_F(PropertyEditing, NeitherEscapeNorAnUnchangedValueSavesAnything)
{
    Kopiec.H = 40.04F;
    ClickNode("Kopiec");
    Edit("Antenna height", "");
    Edit("Power", "10.00");
    Pick("Polarization", "Vertical");
    Begin("Name", "Other");
    Key(Qt::Key_Escape);
    Window.FinishEditing();

    EXPECT_EQ(Value("Name"), "Kopiec");
    EXPECT_EQ(Kopiec.H, 40.04F);
    EXPECT_FALSE(WasSaved());
}

TEST_F(PropertyEditing, TheKeyboardAloneEditsAndAChangedTextHoldsItsRow)
{
    const QSignalSpy renamed(&Window, &TProjectWnd::BaseRenamed);
    ClickNode("Kopiec");
    Key(Qt::Key_Tab);
    TypeOn("Łysa ");
    Key(Qt::Key_Down);
    ClickValue("Power");
    QCoreApplication::processEvents();
    TypeOn("Góra");
    EXPECT_FALSE(WasSaved());

    Key(Qt::Key_Return);
    EXPECT_EQ(Kopiec.Name, "\xA3ysa G\xF3ra");
    EXPECT_EQ(Selection(), "Łysa Góra");
    EXPECT_EQ(renamed.count(), 1);

    Key(Qt::Key_F2);
    Key(Qt::Key_Down);
    TypeOn("5044");
    Key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_THAT(Saved(), HasSubstr(R"(Y="50N44.17")"));
}

TEST_F(PropertyEditing, RefusesWhatAProjectCannotHoldOnceAndRestoresTheRow)
{
    const struct {
        const char *Node, *Key, *Typed, *Message;
    } cases[] = {
        {"Project", "Project name", "a\"b", "cannot contain"}, {"Project", "Rel. power", "1,inf", "finite"},
        {"Map", "User objects", "a;b.usr", "cannot contain"},  {"Kopiec", "Name", "Ж", "1250"},
        {"Mobile", "Minimum power", "nan", "finite"},          {"Mobile", "Min. field", "1e39", "finite"},
    };
    for (const auto& c : cases) {
        ClickNode(c.Node);
        const QString before = Value(c.Key);
        Watchdog.ExpectMessage(c.Message);
        Edit(c.Key, c.Typed);
        QCoreApplication::processEvents();
        EXPECT_EQ(Value(c.Key), before);
    }
    EXPECT_FALSE(WasSaved());
}

TEST_F(PropertyEditing, AFailedSaveIsShownAndTheEditStays)
{
    const std::string before = Saved();
    const FileSizeLimit fullDisk(100);
    Watchdog.ExpectMessage("Demo.kvp");
    Edit("Project name", "Kept");
    EXPECT_EQ(Value("Project name"), "Kept");
    EXPECT_EQ(Selection(), "Project: Kept");
    EXPECT_EQ(Saved(), before);
}

TEST_F(PropertyEditing, APositionKeepsItsHemisphereAndTakesTheTerrainHeight)
{
    ClickNode("Kopiec");
    Edit("Longitude", "021E05.30");
    EXPECT_FLOAT_EQ(Kopiec.X, 21 + 5.5F / 60);
    EXPECT_NE(Kopiec.E, 507);
    EXPECT_EQ(Value("Elevation").toFloat(), GetHeightAt(Map, GeoToMapPoint(Map, Kopiec.Position())));

    Map.CoordPluginModule.reset();
    Kopiec.X = 0;
    Kopiec.Y = -33.5;
    Window.RebuildTree();
    Window.SelectBase(Kopiec, false);
    EXPECT_EQ(Value("Latitude"), "33S30.00");
    Edit("Latitude", "3415");
    Edit("Longitude", "019");
    EXPECT_EQ(Kopiec.Y, -34.25);
    EXPECT_EQ(Kopiec.X, 19);
}

TEST_F(PropertyEditing, StationEditsReachTheShownResults)
{
    Work.ViewMode = TViewMode::Field;
    ClickNode("Kopiec");
    Edit("Azimuth", "90");
    EXPECT_EQ(Ui.Rebuilds, 0);
    Edit("Power", "13");
    EXPECT_NEAR(Kopiec.P, 19.95, 0.01);
    Edit("Tx losses", "3");
    Edit("Rx losses", "4");
    EXPECT_EQ(Ui.Rebuilds, 3) << "the losses count as power";
    Pick("Antenna type", Node("Skałka")->child(0)->text(0));
    EXPECT_EQ(Kopiec.Antenna, "Yagi.ant");
    EXPECT_EQ(Node("Kopiec")->child(0)->text(0), Value("Antenna type"));
    EXPECT_EQ(Ui.Rebuilds, 4);

    Edit("Antenna height", "0");
    Edit("Antenna height", "30");
    EXPECT_THAT(Ui.Messages, ElementsAre(HasSubstr("no longer valid")));
    EXPECT_EQ(Ui.Refills, 2);
}

TEST_F(PropertyEditing, TheMinimumPowerFollowsFieldStrengthAndProbability)
{
    ClickNode("Mobile");
    Edit("Gain", "0");
    EXPECT_EQ(Value("Min. field"), "30.3");
    Edit("Min. field", "40");
    EXPECT_EQ(Value("Minimum power"), "-90.3");
    Edit("Probability", "10");
    Edit("Probability", "50");
    EXPECT_EQ(Value("Min. field"), "20.0");
    EXPECT_EQ(Ui.ThresholdUpdates, 2);
}

TEST_F(PropertyEditing, TheModelDecidesTheRowsOfAClass)
{
    const QSignalSpy changes(&Window, &TProjectWnd::ReceiverModelChanged);
    ClickNode("Mobile");
    Pick("Terrain usage", "Urban low");
    Pick("Propagation model", "ITU-R 1546");
    EXPECT_THAT(Saved(), HasSubstr(R"(Method="ITU-R 1546" Options="3")"));
    EXPECT_EQ(Editor.currentItem(), Cell("Propagation model"));

    Pick("Propagation model", "KVSIGHT");
    EXPECT_EQ(Editor.rowCount(), 4);
    EXPECT_EQ(Editor.currentRow(), 0);
    Pick("Propagation model", "kvhata");
    EXPECT_EQ(Editor.rowCount(), 10);
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(PropertyEditing, TheAntennaCountShowsAndHidesTheMastRows)
{
    ClickNode(Node("Kopiec")->child(0));
    Edit("Number", "3");
    EXPECT_EQ(Value("Tilt"), "0.0,0.0,0.0");
    Edit("Mounting angles", "0,120,240,300");
    Edit("Phase", "1.5");
    EXPECT_THAT(Saved(), HasSubstr(R"(Mount="0.0,120.0,240.0" Tilt="0.0,0.0,0.0" Phase="1.5,1.5,1.5")"));

    Watchdog.ExpectMessage("at most 10");
    Edit("Number", "11");
    EXPECT_EQ(Value("Number"), "3");
    Begin("Number", "");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_EQ(Kopiec.N, 1);
    EXPECT_EQ(Editor.rowCount(), 1);
}

TEST_F(PropertyEditing, OnlyAnotherMapIsAnnouncedAndSaved)
{
    const QSignalSpy chosen(&Window, &TProjectWnd::MapChosen);
    Dir.Write("maps.inf", "Demo (invented)=$(MAPS)/Demo.map\nOther=$(MAPS)/Other.map\n");
    Window.RebuildTree();
    Pick("Map name", "Demo");
    EXPECT_FALSE(WasSaved());
    Pick("Map name", "Other");
    EXPECT_EQ(chosen.count(), 1);
    EXPECT_EQ(Node("Map")->text(0), "Map: Other");
    EXPECT_THAT(Saved(), HasSubstr("Other.map"));
}

TEST_F(PropertyEditing, ViewSettingsComeFromListsAndDialogs)
{
    const QSignalSpy repaints(&Window, &TProjectWnd::OverlayChanged);
    ClickNode("Map");
    Pick("Grid spacing", "2000");
    Pick("Grid visbible", "No");
    EXPECT_THAT(Saved(), HasSubstr(R"(<Grid Spacing="2000">0<)"));

    ClickValue("Object colour");
    Watchdog.Expect("ClrDlg", [](QWidget& window) {
        auto& dialog = static_cast<QColorDialog&>(window);
        EXPECT_EQ(dialog.currentColor(), Qt::blue);
        dialog.setCurrentColor({0x10, 0x20, 0x30});
        dialog.accept();
    });
    Click(Window, "bEllipsis");
    EXPECT_EQ(Value("Object colour"), "#302010");
    EXPECT_EQ(Project.UserObjects->Color, 0x302010U);

    Begin("User objects", "");
    Watchdog.ExpectFile({});
    Click(Window, "bEllipsis");
    EXPECT_FALSE(Project.UserObjects->Objects.empty());
    Watchdog.ExpectFile(Dir.Write("none.usr", ""));
    Click(Window, "bEllipsis");
    EXPECT_EQ(Project.UserObjectsFile, Dir / "none.usr");
    EXPECT_TRUE(Project.UserObjects->Objects.empty());
    EXPECT_EQ(repaints.count(), 4);
}

} // namespace
} // namespace kv::test
