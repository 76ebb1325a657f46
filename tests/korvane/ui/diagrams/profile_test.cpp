#include "korvane/ui/profile/fixed_link_dialog.h"
#include "korvane/ui/profile/profile_window.h"
#include "tests/korvane/core/project/small_project.h"
#include "tests/korvane/ui/diagrams/sector_antenna.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// Two stations 4 km apart on a plain at 60 m, both facing north. The model gives the height as the field strength.
struct Profile : testing::Test, SmallProject {
    Profile()
    {
        UseHeights([](int, int) { return 60; });
        Env.ModelList.push_back({.Name = "probe", .LibName = KV_PROBE_MODEL});
        Project().Method = "probe";
        SectorAntenna().SaveAntAs(Dir / "Antennas/Sector.ant");
        South.Antenna = North.Antenna = "Sector.ant";
        South.SetPowerFromWatts(20);
        South.L_Tx = 2;
        South.L_Rx = 7;
        North.L_Tx = 9;
        North.L_Rx = 1.5;
    }

    void UseHeights(const CellFunction& height)
    {
        WriteTestMap(Env.MapDir / "Flat", TestMapHeader(100, 80), height);
        LoadLayerFile(Map, Env, Project().Map);
    }

    void AddClass(TReceiver receiver) const
    {
        Project().Receivers.push_back(std::make_unique<TReceiver>(std::move(receiver)));
    }

    MapPoint PlaceOf(const TBaseStation& station) const { return GeoToMapPoint(Map, station.Position()); }
    std::string Text(const char* label) const { return Find<QLabel>(Window, label).text().toStdString(); }
    bool Shows(const char* label) const { return Find<QLabel>(Window, label).isVisibleTo(&Window); }
    void Trigger(const char* action) const { Find<QAction>(Window, action).trigger(); }

    void ShowLink(const std::function<void()>& work = [] {})
    {
        Watchdog.Expect("ProfileWnd", [&](QWidget& window) {
            work();
            window.close();
        });
        Window.ShowFixedLink(0, 1);
    }

    void Save(const fs::path& path)
    {
        Watchdog.ExpectFile(path);
        Trigger("actSave");
    }

    int PixelsOf(QColor colour) const
    {
        const QImage plot = Find<QWidget>(Window, "pbProfile").grab().toImage();
        int count = 0;
        for (int y = 0; y < plot.height(); ++y) {
            for (int x = 0; x < plot.width(); ++x)
                count += plot.pixel(x, y) == colour.rgb() ? 1 : 0;
        }
        return count;
    }

    Dialogs Watchdog;
    TBaseStation& South = Station("South", 50, 20);
    TBaseStation& North = Station("North", 50, 60);
    TProfileWnd Window{State(), nullptr};
};

TEST_F(Profile, OfAFixedLinkAgreesWithTheLinkBudgetAndNeedsNoReceiverClass)
{
    // ERP = 13.01 dBW + 6 dBd - 2 dB.
    // Er = 60 + (13.01 - 10) + 8.15 - 2 at the near end, + (8.15 - 6.02) - 1.5 at the far one, which faces away.
    // Pr = 69.79 - 77.21 - 20 log 450.
    ShowLink();
    EXPECT_THAT(Text("lBase1"), EndsWith("ERP = 17.0 dBW"));
    EXPECT_THAT(Text("lRecv"), EndsWith(" Er = 69.8 [dBuV/m] Pr = -60.5 [dBm]"));

    North.A = 180;
    ShowLink();
    EXPECT_THAT(Text("lRecv"), EndsWith(" Er = 75.8 [dBuV/m] Pr = -54.5 [dBm]"));
}

TEST_F(Profile, ToATerminalAddsItsGainToFieldStrengthsButNotToClearances)
{
    AddClass({.Name = "Mobile", .H = 1.5, .G = 3, .Method = "probe"});
    const auto profile = [&] { return ProfileToTerminal(State(), 0, PlaceOf(South), PlaceOf(North)).value(); };
    EXPECT_NEAR(profile().Values.back(), 60 + 3.01 + 8.15 - 2 + 3, 0.01);
    EXPECT_THAT(profile().Far.Text, HasSubstr("2. Mobile ("));

    Project().Receivers[0]->LineOfSight = true;
    EXPECT_EQ(profile().Values.back(), 60);
    EXPECT_EQ(profile().ValueAxis.Max, 100);
}

TEST_F(Profile, OfAFixedLinkTakesItsAxisFromTheProjectsModel)
{
    Project().Method = "KVSIGHT";
    Trigger("actDrawField");
    ShowLink();
    EXPECT_EQ(Text("lE"), "[%]");
    EXPECT_EQ(Text("lE2"), "75");
    EXPECT_THAT(Text("lRecv"), Not(HasSubstr("Er =")));
}

TEST_F(Profile, KeepsItsTogglesAndCopiesOnWhite)
{
    ShowLink([&] {
        EXPECT_EQ(Text("lH1"), "100");
        EXPECT_EQ(Text("lH5"), "0");
        EXPECT_FALSE(Shows("lE1"));
        EXPECT_EQ(PixelsOf(Qt::yellow), 0);
        Press(Window, "Ctrl+F");
        Trigger("actDrawField");
    });
    ShowLink([&] {
        EXPECT_TRUE(Shows("lE1"));
        EXPECT_GT(PixelsOf(Qt::yellow), 10000);
        Press(Window, "Ctrl+C");
    });
    const QImage copy = QGuiApplication::clipboard()->pixmap().toImage();
    EXPECT_EQ(copy.pixelColor(0, 0), Qt::white);
    EXPECT_LT(copy.height(), Window.height());

    South.H = 0;
    ShowLink();
    EXPECT_FALSE(Shows("lE1"));
    EXPECT_THAT(Text("lRecv"), Not(HasSubstr("Er =")));
}

TEST_F(Profile, LeavesOutHeightsWithoutDataAndPromisesNoLevelBeyondThem)
{
    Trigger("actFresnel");
    Trigger("actDrawField");
    UseHeights([](int, int row) { return row > 35 && row < 45 ? TestNoData : 60; });
    ShowLink([&] { EXPECT_GT(PixelsOf(Qt::blue), 0); });
    EXPECT_EQ(Text("lH5"), "0");
    EXPECT_THAT(Text("lRecv"), Not(HasSubstr("Er =")));

    UseHeights([](int, int row) { return row > 5 ? TestNoData : 60; });
    ShowLink([&] { EXPECT_EQ(PixelsOf(Qt::blue) + PixelsOf(Qt::yellow), 0); });
    EXPECT_FALSE(Shows("lE1"));
}

TEST_F(Profile, OfOneSampleHasAnAxisAndMasts)
{
    Trigger("actFresnel");
    Trigger("actDrawField");
    ShowLink([&] {
        Watchdog.ExpectFile(Dir.Write("point.prf", "1\n0\n300\n"));
        Trigger("actOpen");
        EXPECT_EQ(Text("lH1"), "350");
        EXPECT_EQ(PixelsOf(Qt::blue), 0);
        EXPECT_GT(PixelsOf(Qt::red), 0);
    });

    AddClass({.Name = "Mobile", .H = 1.5, .Method = "probe"});
    const MapPoint from = PlaceOf(South);
    for (const float metres : {0.0F, 40.0F, 100.0F}) {
        const std::optional<PathProfile> profile = ProfileToTerminal(State(), 0, from, {from.x + metres, from.y});
        EXPECT_TRUE(!profile || profile->ValueAxis.Max > profile->ValueAxis.Min) << metres;
    }
}

TEST_F(Profile, FileIsShownWithItsOwnStepAndSavedAsItWasRead)
{
    Trigger("actDrawField");
    ShowLink([&] {
        Watchdog.ExpectFile(Dir.Write("hill.prf", "4\r\n250\r\n310.25 3\r\n1234.567\r\n-2 255\r\n400 1\r\n"));
        Trigger("actOpen");
        Save(Dir / "copy");
    });
    EXPECT_EQ(Text("lD5"), "1000");
    EXPECT_EQ(Text("lH1"), "1300");
    EXPECT_EQ(Text("lH5"), "-100");
    EXPECT_FALSE(Shows("lE1"));
    EXPECT_EQ(ReadFile(Dir / "copy.prf"), "4\n250\n310.25 3\n1234.57 0\n-2 255\n400 1\n");

    SaveProfileFile(Dir / "bare.prf", {92.9F, {1, 2}, {}});
    EXPECT_EQ(ReadFile(Dir / "bare.prf"), "2\n92\n1\n2\n");
    EXPECT_EQ(LoadProfileFile(Dir.Write("marked.prf", "\xEF\xBB\xBF"
                                                      "2\n92\n1\n2\n"))
                  .Heights.size(),
              2U);
}

TEST_F(Profile, FileThatDoesNotParseIsRefusedAndTheShownProfileStays)
{
    ShowLink([&] {
        const std::string length = Text("lD5");
        for (const char* text : {"", "0\n100\n", "-1\n100\n5\n", "3\n100\n5\n6\n", "2147483647\n100\n5\n", "1\nx\n5\n",
                                 "1\n-100\n5\n", "2\n100\n5\nhigh\n", "1\n100\n1e39\n"}) {
            Watchdog.ExpectFile(Dir.Write("bad.prf", text));
            Watchdog.ExpectMessage("is not a valid profile file");
            Trigger("actOpen");
            EXPECT_EQ(Text("lD5"), length) << text;
        }
    });
}

TEST_F(Profile, ShowsAFailedWrite)
{
    ShowLink([&] {
        const FileSizeLimit fullDisk(10);
        Watchdog.ExpectFile(Dir / "link.prf");
        Watchdog.ExpectMessage("link.prf");
        Trigger("actSave");
    });
}

TEST_F(Profile, FixedLinkDialogWantsTwoDifferentStations)
{
    TFixedLinkDlg dialog(Project(), nullptr);
    Activate(dialog);
    const auto& list = Find<QListWidget>(dialog, "lbStations");
    const auto okAfterPicking = [&](int row) {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
        return Find<QPushButton>(dialog, "bOK").isEnabled();
    };

    EXPECT_FALSE(okAfterPicking(1));
    Click(dialog, "rbStation2");
    EXPECT_FALSE(okAfterPicking(1));
    EXPECT_EQ(Find<QLabel>(dialog, "lStation2").text(), "North");
    EXPECT_TRUE(okAfterPicking(0));
    EXPECT_EQ(std::pair(dialog.Station1, dialog.Station2), std::pair(1, 0));
}

} // namespace
} // namespace kv::test
