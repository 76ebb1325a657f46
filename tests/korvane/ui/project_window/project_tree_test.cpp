#include "tests/korvane/ui/project_window/project_window_fixture.h"

#include <QContextMenuEvent>
#include <QSignalSpy>

namespace kv::test {
namespace {

using testing::ElementsAre;
using ProjectTreeView = ProjectWindowFixture;

QStringList Outline(QTreeWidget& tree)
{
    QStringList lines;
    for (QTreeWidgetItemIterator item(&tree); *item; ++item) {
        QString line = (*item)->text(0);
        for (const QTreeWidgetItem* above = (*item)->parent(); above; above = above->parent())
            line.prepend(above->isExpanded() ? '-' : '+');
        lines << line;
    }
    return lines;
}

TEST_F(ProjectTreeView, ShowsTheWholeProjectWithItsRootSelected)
{
    Window.ClearTree();
    Project.Bases.resize(2);
    Project.Bases[0]->Antenna = "gone.ant";
    Project.Bases[1]->Antenna.clear();
    Project.Receivers.resize(1);
    Window.RebuildTree();

    EXPECT_THAT(Outline(Tree),
                ElementsAre("Project: Demo (invented)", "-Map: Demo (invented)", "-Base stations", "--Kopiec",
                            "---Unassigned", "--Sowia Góra", "---Undefined", "-Receivers", "--Mobile"));
    EXPECT_EQ(Selection(), "Project: Demo (invented)");
    EXPECT_EQ(Value("Rel. power threshold [dB]"), "0,12,24,36");
}

TEST_F(ProjectTreeView, EachKindOfNodeHasItsRows)
{
    const QSignalSpy changes(&Window, &TProjectWnd::SelectionChanged);
    const std::pair<QTreeWidgetItem*, int> rowCounts[] = {
        {Node("Map"), 9},
        {Node("Base stations"), 0},
        {Node("Kopiec"), 11},
        {Node("Kopiec")->child(0), 1},
        {Node("Mobile"), 10},
        {Node("Receivers"), 0},
        {Node("Grodzisko")->child(0), 5},
        {Node("KVSIGHT"), 4},
    };
    for (const auto& [node, rows] : rowCounts) {
        SCOPED_TRACE(node->text(0).toStdString());
        ClickNode(node);
        EXPECT_EQ(Editor.rowCount(), rows);
        EXPECT_EQ(Editor.isVisible() && Editor.isEnabled(), rows > 0);
        EXPECT_EQ(Window.SelectedBase(), node == Node("Kopiec") ? &Kopiec : nullptr);
    }
    EXPECT_EQ(Window.SelectedReceiver(), Project.Receivers.back().get());
    EXPECT_EQ(changes.count(), std::ssize(rowCounts));
    EXPECT_FALSE(WasSaved());
}

TEST_F(ProjectTreeView, AnInvalidNodeCannotBeLeftByAnyMeans)
{
    ClickNode("Kopiec");
    Kopiec.H = 0.5;
    const std::function<void()> attempts[] = {
        [&] { ClickNode("Patria"); },
        [&] { QTest::mouseClick(Tree.viewport(), Qt::RightButton, {}, PlaceOf(Node("Mobile"))); },
        [&] { Key(Qt::Key_Down); },
        [&] { Key(Qt::Key_End, Qt::ControlModifier); },
        [&] { TypeOn("R"); },
        [&] { Window.SelectBase(*Project.Bases.back(), true); },
        [&] { Window.SelectReceiver(Mobile, true); },
    };
    for (const auto& attempt : attempts) {
        attempt();
        EXPECT_THAT(std::exchange(Ui.Messages, {}), ElementsAre("Antenna height out of range"));
        EXPECT_EQ(Selection(), "Kopiec");
        EXPECT_EQ(Window.SelectedBase(), &Kopiec);
    }

    QTest::mouseClick(Tree.viewport(), Qt::LeftButton, Qt::ControlModifier, PlaceOf(Node("Kopiec")));
    EXPECT_EQ(Selection(), "Kopiec");
    Window.SelectReceiver(Mobile, false);
    EXPECT_EQ(Selection(), "Mobile");
    EXPECT_THAT(Ui.Messages, ElementsAre());
}

TEST_F(ProjectTreeView, WhatIsBeingTypedIsCommittedBeforeTheNodeIsValidated)
{
    Begin("Frequency", "5");
    ClickNode("Mobile");
    EXPECT_THAT(Ui.Messages, ElementsAre("Frequency out of range"));
    EXPECT_EQ(Selection(), "Project: Demo (invented)");

    Begin("Frequency", "400");
    ClickNode("Mobile");
    Begin("Antenna height", "41");
    Window.SelectBase(Kopiec, true);
    EXPECT_EQ(Project.F, 400);
    EXPECT_EQ(Ui.Messages.back(), "Receiver height out of range");
    EXPECT_EQ(Selection(), "Mobile");
}

TEST_F(ProjectTreeView, ClearingDropsTheEditAndForgetsAnInvalidStation)
{
    ClickNode("Kopiec");
    Kopiec.H = 0;
    Begin("Name", "Typed");
    Window.ClearTree();
    EXPECT_EQ(Kopiec.Name, "Kopiec");
    EXPECT_EQ(Window.SelectedBase(), nullptr);
    EXPECT_EQ(Editor.rowCount(), 0);

    Project.DeleteBase(Kopiec);
    QCoreApplication::processEvents();
    Window.RebuildTree();
    EXPECT_EQ(Node("Base stations")->childCount(), 4);
    EXPECT_THAT(Ui.Messages, ElementsAre());
}

TEST_F(ProjectTreeView, OnlyAChosenAntennaOpensOnADoubleClick)
{
    std::vector<std::string> requested;
    QObject::connect(&Window, &TProjectWnd::AntennaRequested,
                     [&](const TBaseStation& station) { requested.push_back(station.Name); });
    Kopiec.Antenna.clear();
    for (auto* node : {Node("Kopiec")->child(0), Node("Grodzisko")->child(0), Node("Patria"), Node("Receivers")}) {
        ClickNode(node);
        QTest::mouseDClick(Tree.viewport(), Qt::LeftButton, {}, PlaceOf(node));
    }
    EXPECT_THAT(requested, ElementsAre("Grodzisko"));
}

TEST_F(ProjectTreeView, HasAPopupOnlyWithAProject)
{
    const QSignalSpy popups(&Window, &TProjectWnd::PopupRequested);
    const auto askForPopup = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, {5, 5}, {5, 5});
        QCoreApplication::sendEvent(Tree.viewport(), &event);
    };
    askForPopup();
    Work.ActiveProject.reset();
    Window.RebuildTree();
    askForPopup();
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(Tree.topLevelItemCount(), 0);
    EXPECT_FALSE(Editor.isEnabled());
}

} // namespace
} // namespace kv::test
