#include "korvane/ui/dialogs/calculate_dialog.h"
#include "korvane/ui/dialogs/new_project_dialog.h"
#include "korvane/ui/dialogs/progress_box.h"
#include "korvane/ui/dialogs/select_results_dialog.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"
#include "widgets/check_list.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <gmock/gmock.h>

namespace kv::test {
namespace {

using testing::ElementsAre;

struct ProjectDialogs : testing::Test, TestInstallation {
    Dialogs Watchdog;
};

bool OkIsEnabled(const QDialog& dialog)
{
    return Find<QPushButton>(dialog, "bOK").isEnabled();
}

void FillIn(TNewProjectDlg& dialog)
{
    Activate(dialog);
    Enter(dialog, "edPrjName", "Łódź");
    Enter(dialog, "edFreq", "-14x5..5");
    Enter(dialog, "edFileName", "net");
    EXPECT_FALSE(OkIsEnabled(dialog));
    Type(Find<QComboBox>(dialog, "cbPropModel"), "I");
}

TEST_F(ProjectDialogs, ANewProjectNeedsFiveEntries)
{
    TNewProjectDlg dialog(Env, nullptr);
    FillIn(dialog);
    for (const char* name : {"edPrjName", "edFreq", "edFileName"}) {
        EXPECT_TRUE(OkIsEnabled(dialog));
        const QString text = Find<QLineEdit>(dialog, name).text();
        Enter(dialog, name, "");
        EXPECT_FALSE(OkIsEnabled(dialog)) << name;
        Enter(dialog, name, text);
    }
    EXPECT_EQ(Find<QWidget>(dialog, "bbUser").nextInFocusChain()->objectName(), "bOK");
    Click(dialog, "cbPortable");
    Watchdog.ExpectFile("own");
    Click(dialog, "bbUser");
    Click(dialog, "bOK");

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_THAT(dialog.Choice(), testing::FieldsAre(Env.ProjectDir / "net.kvp",
                                                    "\xA3\xF3"
                                                    "d\x9F",
                                                    "Demo (invented)", 145.5F, "ITU-R 1546", Env.ProjectDir / "own.usr",
                                                    true, false, true, true));
}

TEST_F(ProjectDialogs, OfSeveralMapsNoneIsPreselected)
{
    Dir.Write("maps.inf", "A=a.map\nB=b.map\n");
    TNewProjectDlg dialog(Env, nullptr);
    FillIn(dialog);
    EXPECT_FALSE(OkIsEnabled(dialog));
    Type(Find<QComboBox>(dialog, "cbMapName"), "B");
    EXPECT_TRUE(OkIsEnabled(dialog));
}

TEST_F(ProjectDialogs, ANewProjectNeitherTakesUnstorableTextNorSilentlyReplacesAnother)
{
    TNewProjectDlg dialog(Env, nullptr);
    FillIn(dialog);
    Enter(dialog, "edPrjName", "a>b");
    Watchdog.ExpectMessage("cannot contain");
    Click(dialog, "bOK");
    EXPECT_TRUE(dialog.isVisible());

    Enter(dialog, "edPrjName", "ab");
    Enter(dialog, "edFileName", "Demo");
    Watchdog.ExpectMessage("Demo.kvp already exists", QMessageBox::No);
    Click(dialog, "bOK");
    EXPECT_TRUE(dialog.isVisible());
    Watchdog.ExpectMessage("already exists", QMessageBox::Yes);
    Click(dialog, "bOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(ProjectDialogs, AUserFileGoesBesideTheProjectAndABrowsedFileIsNotAskedForTwice)
{
    TNewProjectDlg dialog(Env, nullptr);
    FillIn(dialog);
    Enter(dialog, "edFileName", "Nets/net");
    Enter(dialog, "edUserFile", "own");
    EXPECT_EQ(dialog.Choice().UserObjectsFile, Env.ProjectDir / "Nets/own.usr");

    Watchdog.ExpectFile(Env.ProjectDir / "Demo.kvp");
    Watchdog.ExpectMessage("Do you want to replace it?", QMessageBox::Yes);
    Click(dialog, "bbPrj");
    Click(dialog, "bOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted) << "the file dialog asked before it replaced the file";
}

TEST_F(ProjectDialogs, ACalculationNeedsStationsAndClasses)
{
    TCalculateDlg dialog(Work, nullptr);
    dialog.ReloadReceivers();
    OpenDemo();
    dialog.ReloadBases();
    EXPECT_FALSE(OkIsEnabled(dialog));
    dialog.ReloadReceivers();
    EXPECT_TRUE(OkIsEnabled(dialog));
    EXPECT_THAT(dialog.Choice(), testing::FieldsAre(ElementsAre(), ElementsAre(0, 1, 2, 3), 100));

    Activate(dialog);
    Click(dialog, "bAllBase");
    EXPECT_THAT(dialog.Choice().Bases, ElementsAre(0, 1, 2, 3, 4));
    dialog.CheckOnlyBase(3);
    Find<CheckList>(dialog, "clbRecv").SetChecked(1, false);
    Enter(dialog, "edRange", "-2.5x0");
    EXPECT_THAT(dialog.Choice(), testing::FieldsAre(ElementsAre(3), ElementsAre(0, 2, 3), 250));
    Enter(dialog, "edRange", "1,5");
    EXPECT_EQ(dialog.Choice().RangeKm, 15) << "a whole number takes no decimal comma";
    Click(dialog, "bAllRcv");
    EXPECT_THAT(dialog.Choice().Receivers, ElementsAre(0, 1, 2, 3));
}

TEST_F(ProjectDialogs, OnlyValidResultsAreOfferedAndTheUsersChecksStay)
{
    TProject& project = OpenDemo();
    project.Bases[1]->Name = project.Bases[0]->Name;
    Calculate({{0, 2, 3}, {1}, 2});
    TSelectResDlg dialog(State(), nullptr);
    EXPECT_FALSE(OkIsEnabled(dialog));
    dialog.ReceiverIndex = 1;
    dialog.FillBases();
    Activate(dialog);
    EXPECT_THAT(dialog.CheckedBases(), ElementsAre(0, 2, 3));

    Click(dialog, "bNone");
    EXPECT_FALSE(OkIsEnabled(dialog));
    Find<CheckList>(dialog, "clbBases").SetChecked(2, true);
    EXPECT_TRUE(OkIsEnabled(dialog));
    Click(dialog, "bAll");
    EXPECT_THAT(dialog.CheckedBases(), ElementsAre(0, 2, 3));
    Find<CheckList>(dialog, "clbBases").SetChecked(2, false);
    Click(dialog, "bOK");

    RemoveFile(project.Bases[3]->Fields.front().File);
    Activate(dialog);
    EXPECT_THAT(dialog.CheckedBases(), ElementsAre(0));
    Click(dialog, "bAll");
    EXPECT_THAT(dialog.CheckedBases(), ElementsAre(0, 2));
}

TEST_F(ProjectDialogs, TheProgressBoxStartsAfreshAndLetsEventsRun)
{
    TProgrBox box(nullptr);
    box.SetInfo("Kopiec", 2);
    box.SetProgress();
    box.SetInfo("Patria", 5);
    bool delivered = false;
    QTimer::singleShot(0, &box, [&] { delivered = true; });
    box.SetProgress();

    EXPECT_TRUE(delivered);
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(Find<QProgressBar>(box, "pbProgr").text(), "20%");
}

} // namespace
} // namespace kv::test
