#include "korvane/ui/antenna/antenna_window.h"
#include "platform/files.h"
#include "platform/numeric.h"
#include "tests/korvane/ui/diagrams/sector_antenna.h"
#include "tests/support/test_files.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"
#include "widgets/qt_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtMath>
#include <gtest/gtest.h>

#include <functional>
#include <numbers>

namespace kv::test {
namespace {

struct AntennaWindow : testing::Test {
    AntennaWindow()
    {
        SectorAntenna().SaveAntAs(File);
        Window.ShowAntenna(TAntenna(File));
        Activate(Window);
    }

    void Trigger(const char* action) const { Find<QAction>(Window, action).trigger(); }

    QImage Copy() const
    {
        Trigger("actCopy");
        return QGuiApplication::clipboard()->pixmap().toImage();
    }

    /// Whether the pattern covers the point at that angle and relative field strength.
    bool Covers(double degrees, double field) const
    {
        const QImage picture = Copy();
        const double angle = qDegreesToRadians(degrees);
        const QPointF offset = QPointF(std::cos(angle), -std::sin(angle)) * field * 0.4 * picture.height();
        return picture.pixelColor(picture.rect().center() + offset.toPoint()) == QColor(0xC0, 0xC0, 0xF0);
    }

    Dialogs Watchdog;
    TempDir Dir;
    fs::path File = Dir / "sector.ant";
    TAntennaWnd Window{Dir.Path(), nullptr};
};

TEST_F(AntennaWindow, DrawsEitherPlaneAnticlockwiseFromTheRight)
{
    EXPECT_TRUE(Covers(15, 0.9));
    EXPECT_TRUE(Covers(195, 0.42));
    EXPECT_FALSE(Covers(195, 0.6));

    Press(Window, "Ctrl+V");
    EXPECT_TRUE(Covers(105, 0.9));
    EXPECT_FALSE(Covers(285, 0.42));
    Press(Window, "Ctrl+H");
    EXPECT_TRUE(Covers(285, 0.42));
}

TEST_F(AntennaWindow, RingsHalfThePowerInRedAndHalfTheFieldInGrey)
{
    const QImage picture = Copy();
    const double radius = std::trunc(0.4 * picture.height());
    // Along 135 degrees, where no spoke lies, outside the ring of -10 dB. The lobe may tint a ring.
    const auto firstAlong = [&](const std::function<bool(QColor)>& wanted) {
        for (int step = TruncToInt(0.35 * radius / std::numbers::sqrt2); step < radius; ++step) {
            const QPoint at = picture.rect().center() + QPoint(-step, -step);
            if (wanted(picture.pixelColor(at)))
                return std::hypot(step, step) / radius;
        }
        return 0.0;
    };
    const double red = firstAlong([](QColor colour) { return colour.red() > 200 && colour.green() < 150; });
    const double grey = firstAlong([](QColor colour) {
        return colour.red() < 200 && std::abs(colour.red() - colour.green()) < 12 &&
               std::abs(colour.blue() - colour.green()) < 20;
    });
    EXPECT_NEAR(red, 1 / std::numbers::sqrt2, 0.02);
    EXPECT_NEAR(grey, 0.5, 0.02);
}

TEST_F(AntennaWindow, ShowsTheSetupOnlyOfAnArray)
{
    EXPECT_FALSE(Find<QLabel>(Window, "lNant").isVisible());
    EXPECT_FALSE(Find<QAction>(Window, "actShowSetup").isVisible());

    TAntenna array = SectorAntenna();
    array.SetMastArray(4, 450, 0.3F, std::array<float, 4>{0, 90, 180, 270}, {}, {});
    Window.ShowAntenna(array);
    EXPECT_TRUE(Find<QLabel>(Window, "lNant").isVisible());
    EXPECT_EQ(Find<QLabel>(Window, "lNant").text(), "4");
    EXPECT_EQ(Find<QLabel>(Window, "lRad").text(), "0.3");
    EXPECT_NEAR(Find<QLabel>(Window, "lGain").text().toDouble(), array.ArrayGain, 0.051);

    const QImage combined = Copy();
    Trigger("actShowSetup");
    EXPECT_NE(Copy(), combined);
    EXPECT_TRUE(Covers(15, 0.9));
}

TEST_F(AntennaWindow, SavesWhatWasEditedAndRoundsNothingElse)
{
    EXPECT_EQ(Find<QLineEdit>(Window, "edFMin").text(), "441");
    EXPECT_FALSE(Find<QLineEdit>(Window, "edFB").isEnabled());
    Trigger("actEdit");
    Enter(Window, "edFB", "-2.5.x");
    Enter(Window, "meRPSymH", "065ka10");
    Enter(Window, "edManuf", "Zakłady");
    Press(Window, "Ctrl+S");

    const TAntenna saved(File);
    EXPECT_EQ(saved.Header.FrontToBack, 2.5F);
    EXPECT_EQ(FieldText(saved.Header.SymbolH), "065KA10");
    EXPECT_EQ(FieldText(saved.Header.Manufacturer), "Zak\263ady");
    EXPECT_EQ(saved.Header.FreqMin, 440.6F);
    EXPECT_EQ(saved.Header.Gain, 8.15F);
    EXPECT_EQ(saved.H, SectorAntenna().H);
}

TEST_F(AntennaWindow, ProposesTheModelAsTheNameOfANewFile)
{
    Window.ShowAntenna(SectorAntenna());
    Watchdog.Expect("SaveAntDlg", [](QWidget& dialog) { dynamic_cast<QDialog&>(dialog).accept(); });
    Trigger("actSave");
    EXPECT_EQ(TAntenna(Dir / "S 7.5_450.ant").V, SectorAntenna().V);
}

TEST_F(AntennaWindow, ShowsWhyASaveFailsAndKeepsTheFile)
{
    const std::optional<std::string> before = ReadFile(File);
    Trigger("actEdit");
    Enter(Window, "edThH", "");
    Watchdog.ExpectMessage("is not a valid integer value");
    Trigger("actSave");

    Enter(Window, "edThH", "65");
    const FileSizeLimit fullDisk(200);
    Watchdog.ExpectMessage("sector.ant");
    Trigger("actSave");
    EXPECT_EQ(ReadFile(File), before);
}

TEST_F(AntennaWindow, IsEmptyAfterAFileThatDoesNotLoad)
{
    Watchdog.ExpectFile(Dir.Write("notes.txt", "no pattern"));
    Watchdog.ExpectMessage("Unknown antenna file type");
    Trigger("actOpen");
    EXPECT_FALSE(Covers(15, 0.9));
    Trigger("actSave");

    Watchdog.ExpectFile(File);
    Trigger("actOpen");
    EXPECT_TRUE(Covers(15, 0.9));
    EXPECT_EQ(Find<QLineEdit>(Window, "edModel").text(), "S 7.5/450");

    // A NEC run that gives the horizon toward one azimuth would radiate toward it alone.
    const fs::path cut = Dir.Write("cut.out", "RADIATION PATTERNS\n DEGREES DB\n 90 0 0 0 3\n 45 0 0 0 1\n");
    Watchdog.ExpectFile(cut);
    Watchdog.ExpectMessage("Error loading " + PathToQString(cut) + "\nThe run gives the horizon at 1 azimuth, 0°;");
    Trigger("actOpen");
    EXPECT_FALSE(Covers(15, 0.9));
}

} // namespace
} // namespace kv::test
