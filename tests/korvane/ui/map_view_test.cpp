#include "korvane/core/project/project_commands.h"
#include "korvane/ui/map_view/map_view.h"
#include "platform/error.h"
#include "tests/korvane/ui/small_map.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace kv::test {
namespace {

/// The print area's frame runs from pixel (100, 150) to (300, 300).
struct MapView : SmallMap {
    MapView()
    {
        View.resize(450, 380);
        Activate(View);
        View.RebuildMapBitmap();
        QApplication::processEvents();
    }

    QPoint Scroll() const { return {View.horizontalScrollBar()->value(), View.verticalScrollBar()->value()}; }
    QImage Shown() const { return View.viewport()->grab().toImage(); }
    Qt::CursorShape Cursor() const { return View.viewport()->cursor().shape(); }

    // These four take map pixels.
    void Move(QPoint pixel, Qt::KeyboardModifiers keys = {}) const
    {
        QMouseEvent move(QEvent::MouseMove, pixel - Scroll(), {}, Qt::NoButton, {}, keys);
        QApplication::sendEvent(View.viewport(), &move);
    }

    void Press(QPoint pixel, Qt::KeyboardModifiers keys = {}) const
    {
        QTest::mousePress(View.viewport(), Qt::LeftButton, keys, pixel - Scroll());
    }

    void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) const
    {
        Press(from, keys);
        Move(to, keys);
        QTest::mouseRelease(View.viewport(), Qt::LeftButton, keys, to - Scroll());
    }

    void RightClick(QPoint pixel) const
    {
        QTest::mousePress(View.viewport(), Qt::RightButton, {}, pixel - Scroll());
        QContextMenuEvent request(QContextMenuEvent::Mouse, pixel - Scroll(), {});
        QApplication::sendEvent(View.viewport(), &request);
    }

    TPrintArea SavedArea() const
    {
        StoredSettings settings;
        const TProject project(Env, settings, Work.ActiveProject->FileName);
        return settings.PrintArea;
    }

    Dialogs Boxes;
    TMapView View{State()};
    QSignalSpy Popups{&View, &TMapView::PopupRequested};
    QSignalSpy Positions{&View, &TMapView::PositionTextChanged};
};

TEST_F(MapView, DraggingTheFrameStoresClampsAndSavesThePrintArea)
{
    Drag({298, 298}, {338, 308});
    EXPECT_EQ(SavedArea(), (TPrintArea{100, 90, 240, 160}));
    EXPECT_EQ(ColourAt(Shown(), 339, 200), Ground ^ 0x808080);
    EXPECT_EQ(ColourAt(Shown(), 299, 200), Ground);

    Drag({200, 200}, {50, 200});
    EXPECT_EQ(Work.PrintArea.OrgX, 100);
    Drag({200, 200}, {50, 180}, Qt::ControlModifier);
    EXPECT_EQ(SavedArea(), (TPrintArea{0, 110, 240, 160}));
}

TEST_F(MapView, CtrlTurnsAPressIntoAMoveAndItsReleaseCancelsTheMove)
{
    const QImage before = Shown();
    Press({200, 200});
    QTest::keyPress(&View, Qt::Key_Control);
    Move({220, 200}, Qt::ControlModifier);
    EXPECT_EQ(ColourAt(Shown(), 319, 200), Ground ^ 0x808080);

    QTest::keyRelease(&View, Qt::Key_Control);
    QTest::mouseRelease(View.viewport(), Qt::LeftButton, {}, {220, 200});
    EXPECT_EQ(Work.PrintArea, (TPrintArea{100, 100, 200, 150}));
    EXPECT_TRUE(Shown() == before);
}

TEST_F(MapView, AFailedSaveIsShownAndTheAreaStays)
{
    Work.ActiveProject->FileName = Dir / "gone" / "Demo.kvp";
    Boxes.ExpectMessage("gone");
    Drag({298, 298}, {338, 308});
    Move({200, 200});
    EXPECT_EQ(Work.PrintArea, (TPrintArea{100, 90, 240, 160}));
}

TEST_F(MapView, TheCursorTellsWhatAPressWouldDo)
{
    const std::vector<std::pair<QPoint, Qt::CursorShape>> cases{
        {{101, 151}, Qt::SizeFDiagCursor}, {{298, 298}, Qt::SizeFDiagCursor}, {{298, 151}, Qt::SizeBDiagCursor},
        {{101, 298}, Qt::SizeBDiagCursor}, {{200, 151}, Qt::SizeVerCursor},   {{101, 225}, Qt::SizeHorCursor},
        {{200, 200}, Qt::BitmapCursor}};
    for (const auto& [pixel, shape] : cases) {
        Move(pixel);
        EXPECT_EQ(Cursor(), shape) << pixel.x() << ", " << pixel.y();
    }
    QTest::keyPress(&View, Qt::Key_Control);
    EXPECT_EQ(Cursor(), Qt::SizeAllCursor);
    View.ReleaseCtrl();
    EXPECT_EQ(Cursor(), Qt::BitmapCursor);
}

TEST_F(MapView, ZoomKeepsTheMiddleAndTheCopyHasNoFrame)
{
    View.ScrollToPoint({300, 200});
    const QPoint middle(View.viewport()->width() / 2, View.viewport()->height() / 2);
    Work.ZoomLevel = 2;
    View.ApplyZoom();
    EXPECT_EQ(Scroll() + middle, QPoint(600, 400));
    View.CenterOnArea();
    EXPECT_EQ(Scroll() + middle, QPoint(400, 450));

    AddStation(100, 100);
    const QImage copy = View.MapPicture();
    EXPECT_EQ(copy.size(), QSize(1200, 800));
    EXPECT_EQ(ColourAt(copy, 200, 400), Ground);
    EXPECT_EQ(ColourAt(copy, 201, 201), 0xFF0000);

    Map.LoadedMapHeader.cols = 20'000;
    View.ApplyZoom();
    EXPECT_THROW(View.MapPicture(), Error);
}

TEST_F(MapView, ReportsThePositionAndHeightUnderTheMouse)
{
    const auto& hint = Find<QLabel>(View, "HeightHint");
    const auto textsAt = [&](int x) {
        const PositionTexts texts = MakePositionTexts(Map, At(x, 50)).value();
        return QString::fromStdString("(" + texts.X + ", " + texts.Y);
    };
    Move({5, 50});
    View.ShowTerrainHeight();
    EXPECT_EQ(Positions.last().front().toString(), textsAt(5) + ")");
    EXPECT_EQ(hint.text(), "Unknown terrain height");

    View.horizontalScrollBar()->setValue(100);
    Move({350, 50});
    View.ShowTerrainHeight();
    EXPECT_EQ(Positions.last().front().toString(), textsAt(350) + ", 550.0)");
    EXPECT_EQ(hint.text(), "Terrain height = 550");
    EXPECT_EQ(hint.pos(), QPoint(250, 50));
    EXPECT_TRUE(hint.isVisible());
    Press({200, 50});
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(MapView, ThePopupFindsTheStationWithinFiveCells)
{
    AddStation(50, 50);
    AddStation(200, 50);
    RightClick({205, 45});
    EXPECT_EQ(View.PopupBase(), 1);
    RightClick({206, 50});
    EXPECT_EQ(View.PopupBase(), -1);
    EXPECT_EQ(Popups.size(), 2);
}

TEST_F(MapView, TheProfileLineFollowsTheMouseUntilAClick)
{
    AddStation(50, 50);
    AddStation(200, 50);
    const QSignalSpy texts(&View, &TMapView::ProfileTextsChanged);
    const QSignalSpy lines(&View, &TMapView::ProfileLineEnded);
    RightClick({202, 52});
    View.StartProfileLine();
    Move({300, 50});
    EXPECT_NEAR(texts.last().front().toString().remove(" km").toDouble(), 10, 0.15);
    EXPECT_NEAR(texts.last().back().toString().remove("°").toDouble(), 90, 3);
    EXPECT_EQ(ColourAt(Shown(), 280, 50), 0xFF0000);

    const QPoint nearEdge(View.viewport()->width() - 10, 50);
    Move(nearEdge);
    EXPECT_EQ(Scroll(), QPoint(1, 0));

    RightClick(nearEdge);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0][0].toInt(), 1);
    EXPECT_EQ(lines[0][1].value<MapPoint>().x, At(200, 50).x);
    EXPECT_EQ(lines[0][2].value<MapPoint>().x, At(nearEdge.x(), 50).x);
    EXPECT_EQ(texts.last().front().toString(), "");
    EXPECT_EQ(Popups.size(), 1);
    EXPECT_EQ(ColourAt(Shown(), 280, 50), Ground);

    RightClick({202, 52});
    View.StartProfileLine();
    Work.ActiveProject->Bases.pop_back();
    Drag({300, 50}, {310, 50});
    EXPECT_EQ(lines.size(), 1);
}

TEST_F(MapView, OnlyEnterOnAStorableNameMakesAnObject)
{
    const QSignalSpy objects(&View, &TMapView::NewObjectNamed);
    auto& edit = Find<QLineEdit>(View, "edNewObject");
    RightClick({150, 60});
    View.StartNewObject();
    EXPECT_EQ(edit.pos(), QPoint(154, 52));
    QTest::keyClick(&edit, Qt::Key_Escape);
    EXPECT_FALSE(edit.isVisible());
    View.StartNewObject();
    View.setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(edit.isVisible());

    View.StartNewObject();
    Move({20, 20});
    Type(edit, "Hut,");
    Boxes.ExpectMessage("");
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_TRUE(edit.isVisible());
    EXPECT_TRUE(objects.empty());

    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Return);
    EXPECT_FALSE(edit.isVisible());
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects[0][0].toString(), "Hut");
    EXPECT_EQ(objects[0][1].value<GeoPoint>().Longitude, MapPointToGeo(Map, At(150, 60)).Longitude);
}

TEST_F(MapView, CopesWithoutCoordinatesWithoutAGridAndWithoutAProject)
{
    AddStation(50, 50);
    Map.CoordPluginModule.reset();
    Move({50, 50});
    RightClick({50, 50});
    EXPECT_EQ(Positions.last().front().toString(), "(607345, 435000, 250.0)");
    EXPECT_EQ(View.PopupBase(), -1);
    EXPECT_EQ(ColourAt(Shown(), 50, 50), Ground);
    EXPECT_THROW(View.StartNewObject(), Error);

    const auto expectIdle = [&] {
        View.RebuildMapBitmap();
        Positions.clear();
        Drag({298, 298}, {338, 308});
        RightClick({50, 50});
        EXPECT_TRUE(Positions.empty());
        EXPECT_EQ(Popups.size(), 1);
        EXPECT_NE(ColourAt(Shown(), 50, 50), Ground);
        EXPECT_THROW(View.MapPicture(), Error);
    };
    FreeAllLayers(Map);
    expectIdle();
    View.Clear();
    CloseProject(State());
    expectIdle();
}

} // namespace
} // namespace kv::test
