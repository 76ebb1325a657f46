#include "calculator/progress_window.h"
#include "calculator/propagation_main.h"
#include "models/model_exports.h"
#include "platform/number_text.h"
#include "tests/calculator/task_runs.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

/// Its user closes the window in the first task, and clicks Cancel halfway through the second.
struct InterruptedWindow : ProgressWindow {
    void SetProgressPercent(int percent) override
    {
        ProgressWindow::SetProgressPercent(percent);
        if (std::exchange(Last, percent) == percent || percent != 50)
            return;
        if (Find<QLabel>(*this, "Status").text() == "Task 2/3: Tower")
            Click(*this, "Cancel");
        else
            close();
    }

    int Last = -1;
};

TEST(ProgressWindow, StopsOnlyWhenTheCancelIsConfirmed)
{
    const TempDir dir;
    WriteTestMap(dir / "map", TestMapHeader(100, 100), MountainHeight);
    std::string tasks = "[CONFIG]\nTasks=3\nMap=" + (dir / "map").string();
    for (int task = 1; task <= 3; ++task)
        tasks += Format("\n[TASK%d]\nName=Tower\nMETHOD=kvhata\nX=605000\nY=405000\nHb=30\nO=%s/%d.kvo", task,
                        dir.Path().c_str(), task);

    Dialogs dialogs;
    dialogs.ExpectMessage("Do you wish to stop?", QMessageBox::No);
    dialogs.ExpectMessage("Do you wish to stop?", QMessageBox::Yes);
    InterruptedWindow window;
    EXPECT_EQ(PropagationMain(dir.Write("tasks", tasks).native(), StagedLib("kvprop.par"), window), ExitCancelled);

    const FieldResult whole = ReadFieldResult(dir / "1.kvo");
    const FieldResult half = ReadFieldResult(dir / "2.kvo");
    EXPECT_EQ(half.At(70, 70), whole.At(70, 70));
    EXPECT_NE(whole.At(30, 30), NoValue);
    EXPECT_EQ(half.At(30, 30), NoValue);
    EXPECT_FALSE(FileExists(dir / "3.kvo"));
}

TEST(ProgressWindow, LetsTheRadialOfTheConfirmationCount)
{
    Dialogs dialogs;
    dialogs.ExpectMessage("Do you wish to stop?", QMessageBox::Yes);
    ProgressWindow window;
    window.SetStatusText("Task 1/1: Tower");
    Click(window, "Cancel");
    EXPECT_FALSE(window.CheckCancel());
    EXPECT_TRUE(window.CheckCancel());
}

TEST(ProgressWindow, ShowsThePercentageOfTheLastRadialAtTheNextPoll)
{
    ProgressWindow window;
    window.SetStatusText("Task 1/1: Tower");
    EXPECT_EQ(Find<QLabel>(window, "Percentage").text(), "100%");
    window.SetProgressPercent(37);
    QThread::msleep(50);
    EXPECT_FALSE(window.CheckCancel());
    EXPECT_EQ(Find<QLabel>(window, "Percentage").text(), "37 %");
    EXPECT_EQ(Find<QProgressBar>(window, "Bar").value(), 37);
}

TEST(ProgressWindow, CutsALongStatusRatherThanGrowing)
{
    ProgressWindow window;
    window.SetStatusText("Task 1/1: Tower");
    const int width = window.width();
    window.SetStatusText("Task 2/2: " + std::string(300, 'W'));
    EXPECT_EQ(window.width(), width);
    EXPECT_TRUE(Find<QLabel>(window, "Status").text().endsWith(QChar(0x2026)));
}

} // namespace
} // namespace kv::test
