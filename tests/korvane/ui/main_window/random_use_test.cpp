#include "korvane/ui/main_window/main_window.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "tests/support/test_installation.h"
#include "tests/support/ui_driver.h"
#include "widgets/qt_text.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

namespace kv::test {
namespace {

/// Works whichever window is in front with random commands, clicks and keys, while files vanish.
class RandomUser {
public:
    RandomUser(TestInstallation& installation, TMain& window, unsigned seed, int steps)
        : installation_(installation), window_(window), random_(seed), stepsLeft_(steps)
    {
    }

    void Run()
    {
        Schedule();
        while (stepsLeft_ > 0 || Front() != &window_)
            QApplication::processEvents();
    }

private:
    int Below(qsizetype count) { return static_cast<int>(random_() % count); }

    QWidget* Front() const
    {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : &window_;
    }

    // The next step is on its way before this one runs, because this one may stay inside a dialog.
    void Schedule()
    {
        QTimer::singleShot(1, &timerOwner_, [this] {
            Schedule();
            if (!Find<QWidget>(window_, "ProgrBox").isVisible())
                Step(*Front());
        });
    }

    void Step(QWidget& front)
    {
        const bool done = --stepsLeft_ <= 0;
        auto* dialog = qobject_cast<QDialog*>(&front);
        auto* files = qobject_cast<QFileDialog*>(&front);
        if (files && files->objectName() == "ProjectDlg" && !done) {
            Find<QLineEdit>(front, "fileNameEdit").setText(PathToQString(installation_.Dir / "Projects/Demo.kvp"));
            if (Below(4) == 0)
                dialog->reject();
            else
                dialog->accept();
        } else if (dialog && (done || files || MayReachOutside(*dialog) || Below(8) == 0)) {
            dialog->reject();
        } else if (&front != &window_ && !dialog && (done || Below(3) == 0)) {
            front.close();
        } else if (!done) {
            Act(front);
        }
    }

    /// Random text must not name files to write or programs to start, and nothing must go to a printer.
    static bool MayReachOutside(const QDialog& dialog)
    {
        return QStringList{"NewProjectDlg", "OptionsDlg", "PrintOptDlg", "CalculateDlg"}.contains(
                   dialog.objectName()) ||
               dialog.inherits("QPageSetupDialog") || dialog.inherits("QPrintDialog");
    }

    void Act(QWidget& front)
    {
        const int choice = Below(200);
        if (choice == 0)
            LoseAFile();
        else if (choice < 60)
            Command(front);
        else if (choice < 140)
            UseMouse(front);
        else
            UseKeys(front);
    }

    void LoseAFile()
    {
        std::vector<fs::path> files;
        for (const auto& [folder, extension] : {std::pair("Projects", ".kvo"), {"Antennas", ".ant"}, {"Maps", ""}})
            std::ranges::copy(ListFiles(installation_.Dir / folder, extension), std::back_inserter(files));
        if (!files.empty())
            RemoveFile(files[Below(std::ssize(files))]);
    }

    void Command(QWidget& front)
    {
        QList<QAction*> actions = front.actions();
        if (&front == &window_)
            actions += Find<QMenu>(window_, "miReceiver").actions();
        else if (!qobject_cast<QMenu*>(&front))
            actions = front.findChildren<QAction*>(Qt::FindDirectChildrenOnly);
        if (actions.isEmpty())
            return UseMouse(front);
        QAction* action = actions[Below(actions.size())];
        if (qobject_cast<QMenu*>(&front))
            front.close();
        if (action->isEnabled() && action->objectName() != "miExit" && action->objectName() != "miQuickStart")
            action->trigger();
    }

    void UseMouse(QWidget& front)
    {
        QList<QWidget*> targets;
        for (QWidget* widget : front.findChildren<QWidget*>()) {
            const bool wanted = qobject_cast<QAbstractButton*>(widget)
                                    ? &front != &window_
                                    : qobject_cast<QAbstractScrollArea*>(widget->parent()) != nullptr;
            if (wanted && widget->isVisible() && widget->window() == &front && !widget->size().isEmpty())
                targets << widget;
        }
        if (targets.isEmpty())
            return;
        QWidget* target = targets[Below(targets.size())];
        const QPoint point(Below(target->width()), Below(target->height()));
        if (Below(4) == 0) {
            QApplication::postEvent(target,
                                    new QContextMenuEvent(QContextMenuEvent::Mouse, point, target->mapToGlobal(point)));
            return;
        }
        // Posted, so that a widget that is deleted meanwhile simply misses them.
        for (const QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QApplication::postEvent(target,
                                    new QMouseEvent(type, point, target->mapToGlobal(point), button,
                                                    type == QEvent::MouseButtonPress ? button : Qt::NoButton, {}));
        }
    }

    void UseKeys(QWidget& front)
    {
        constexpr std::array Keys{Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Up,
                                  Qt::Key_Down,   Qt::Key_Space,  Qt::Key_Minus,  Qt::Key_Period,
                                  Qt::Key_Comma,  Qt::Key_0,      Qt::Key_3,      Qt::Key_9};
        const Qt::Key key = Keys[Below(Keys.size())];
        QWidget* target = front.focusWidget() ? front.focusWidget() : &front;
        QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, {}, key < 128 ? QChar(key) : QString()));
    }

    TestInstallation& installation_;
    TMain& window_;
    std::mt19937 random_;
    int stepsLeft_;
    QObject timerOwner_;
};

class RandomUse : public testing::TestWithParam<unsigned> {};

// KV_RANDOM_STEPS asks for a longer run.
TEST_P(RandomUse, NeitherCrashesNorDamagesTheProject)
{
    TestInstallation installation;
    installation.OpenDemo();
    installation.Calculate({{0, 1, 2}, {0, 1, 2, 3}, 5});
    installation.Work.ActiveProject.reset();

    TMain window(installation.State());
    Activate(window);
    QTimer::singleShot(0, &Find<QAction>(window, "actOpenPrj"), &QAction::trigger);
    const char* steps = std::getenv("KV_RANDOM_STEPS");
    RandomUser(installation, window, GetParam(), steps ? LeadingInt(steps) : 400).Run();

    StoredSettings settings;
    EXPECT_NO_THROW(TProject(installation.Env, settings, installation.Dir / "Projects/Demo.kvp"));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUse, testing::Values(1, 2, 3));

} // namespace
} // namespace kv::test
