#include "korvane/ui/dialogs/options_dialog.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QListWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

class Options : public testing::Test, public TestInstallation {
protected:
    void ShowPage(const char* name)
    {
        Activate(Dialog);
        Find<QTabWidget>(Dialog, "Screens").setCurrentWidget(&Find<QWidget>(Dialog, name));
    }

    Dialogs Answers;
    TOptionsDlg Dialog{Env, nullptr};
};

TEST_F(Options, AddsOnlyASoundModelAndStoresItAsTheDefault)
{
    ShowPage("scrModels");
    const auto refusedUntil = [this](const char* message, const char* edit, const char* text) {
        Answers.ExpectMessage(message);
        Click(Dialog, "bAddModel");
        Enter(Dialog, edit, text);
    };
    Enter(Dialog, "edModelName", "KVHATA");
    refusedUntil("already defined", "edModelName", "Mine");
    refusedUntil("required functions", "edLibName", "$(KORVANE)/Lib/kvhata.so");
    refusedUntil("Cannot add model", "edModelIndex", "-42");
    Click(Dialog, "bAddModel");
    Click(Dialog, "bDefModel");
    EXPECT_EQ(GetModelIndex(Env, "Mine"), -1);
    Click(Dialog, "bOk");

    EXPECT_EQ(GetModelLib(Env, "Mine"), Env.InstallDir / "Lib/kvhata.so");
    Environment stored = LoadEnvironment(Env.InstallDir);
    LoadModelRegistry(stored);
    EXPECT_EQ(stored.DefModel, "Mine");
    EXPECT_EQ(GetModelIndex(stored, "Mine"), 42);
    EXPECT_EQ(GetModelExe(stored, "Mine"), "");
}

TEST_F(Options, TellsToolsOfOneNameApartAndRefusesWhatTheFileCannotHold)
{
    ShowPage("scrTools");
    Answers.ExpectMessage("=");
    for (const char* commandLine : {"first", "bad --size=3", "second"}) {
        Enter(Dialog, "edToolName", "Twin");
        Enter(Dialog, "edToolExe", commandLine);
        Click(Dialog, "bAddTool");
    }
    Click(Dialog, "bRemTool");
    EXPECT_TRUE(Find<QListWidget>(Dialog, "lbTools").selectedItems().isEmpty());
    Click(Dialog, "bOk");
    EXPECT_TRUE(ReadFile(Env.InstallDir / "tools.inf").value_or("").ends_with("Twin=first\r\n"));
}

TEST_F(Options, StaysOpenUntilTheWriteSucceeds)
{
    const bool wasGrey = Env.Elevation == ElevationColours::Grey;
    ShowPage("scrMaps");
    Click(Dialog, wasGrey ? "rbColorPal" : "rbGrayPal");
    {
        const FileSizeLimit fullDisk(1);
        Answers.ExpectMessage("korvane.ini");
        Click(Dialog, "bOk");
    }
    EXPECT_TRUE(Dialog.isVisible());
    Click(Dialog, "bOk");
    EXPECT_FALSE(Dialog.isVisible());
    EXPECT_NE(Env.Elevation == ElevationColours::Grey, wasGrey);
    EXPECT_EQ(LoadEnvironment(Env.InstallDir).Elevation, Env.Elevation);
}

} // namespace
} // namespace kv::test
