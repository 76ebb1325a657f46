#pragma once

#include "korvane/ui/project_window/project_window.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QApplication>
#include <QComboBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

namespace kv::test {

/// Gives a fixture whose Window holds a project window the hands of its user.
template <class Fixture>
struct ProjectWindowHands : Fixture {
    using Fixture::Window;

    QTreeWidgetItem* Node(const QString& caption) const
    {
        const auto found = Tree.findItems(caption, Qt::MatchStartsWith | Qt::MatchRecursive);
        if (found.isEmpty())
            throw std::runtime_error("No node " + caption.toStdString());
        return found.front();
    }

    QPoint PlaceOf(const QTreeWidgetItem* node) const { return Tree.visualItemRect(node).center(); }
    void ClickNode(const QTreeWidgetItem* node)
    {
        QTest::mouseClick(Tree.viewport(), Qt::LeftButton, {}, PlaceOf(node));
    }
    void ClickNode(const QString& caption) { ClickNode(Node(caption)); }

    /// The captions of all selected nodes.
    QString Selection() const
    {
        QStringList captions;
        for (const QTreeWidgetItem* node : Tree.selectedItems())
            captions << node->text(0);
        return captions.join('|');
    }

    QTableWidgetItem* Cell(const QString& key) const
    {
        for (int row = 0; row < Editor.rowCount(); ++row) {
            if (Editor.item(row, 0)->text().startsWith(key))
                return Editor.item(row, 1);
        }
        throw std::runtime_error("No row " + key.toStdString());
    }

    QString Value(const QString& key) const { return Cell(key)->text(); }

    void ClickValue(const QString& key)
    {
        QTest::mouseClick(Editor.viewport(), Qt::LeftButton, {}, Editor.visualItemRect(Cell(key)).center());
    }

    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    static void TypeOn(const QString& text)
    {
        for (const QChar character : text)
            Type(*QApplication::focusWidget(), character);
    }

    /// Clicks the value and types, without committing.
    void Begin(const QString& key, const QString& text)
    {
        Activate(Window);
        ClickValue(key);
        TypeOn(text);
    }

    void Edit(const QString& key, const QString& text)
    {
        Begin(key, text);
        Key(Qt::Key_Return);
    }

    void Pick(const QString& key, const QString& choice)
    {
        Activate(Window);
        ClickValue(key);
        const auto& list = Find<QComboBox>(Window, "cbValue");
        ASSERT_TRUE(list.view()->isVisible());
        const int index = list.findText(choice, Qt::MatchContains);
        ASSERT_GE(index, 0) << choice.toStdString();
        list.view()->setCurrentIndex(list.model()->index(index, 0));
        QTest::keyClick(list.view(), Qt::Key_Return);
    }

    QTreeWidget& Tree = Find<QTreeWidget>(Window, "tvProject");
    QTableWidget& Editor = Find<QTableWidget>(Window, "vleProperties");
};

struct DemoProjectWindow : testing::Test, TestInstallation {
    std::string Saved() const { return ReadFile(Project.FileName).value_or(""); }
    bool WasSaved() const { return FileExists(Project.FileName.string() + ".bak"); }

    Dialogs Watchdog;
    TProject& Project = OpenDemo();
    TBaseStation& Kopiec = *Project.Bases.front();
    TReceiver& Mobile = *Project.Receivers.front();
    TProjectWnd Window{State(), Ui};
};

/// The project window over the demo.
struct ProjectWindowFixture : ProjectWindowHands<DemoProjectWindow> {
    ProjectWindowFixture()
    {
        Window.RebuildTree();
        Window.resize(1000, 500);
        Activate(Window);
    }
};

} // namespace kv::test
