#include "korvane/core/maps/layer_objects.h"
#include "korvane/ui/layer_window/layer_window.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "tests/support/test_installation.h"
#include "tests/support/ui_dialogs.h"
#include "tests/support/ui_driver.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

class LayerWindow : public testing::Test, public TestInstallation {
protected:
    TMapLayer& LayerNamed(std::string_view name) const
    {
        return *std::ranges::find(Map.LayerTree.Layers(), name, &LayerNode::Text)->Layer;
    }

    TMapLayer Stored(std::string_view name) const
    {
        TMapLayer layer = LayerNamed(name);
        ReloadLayerObjects(layer);
        return layer;
    }

    QTreeWidget& Select(const char* name)
    {
        auto& tree = Find<QTreeWidget>(Window, "tvLayers");
        tree.setCurrentItem(tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        return tree;
    }

    void Edit(const char* name)
    {
        Select(name);
        Find<QAction>(Window, "miEditLyr").trigger();
    }

    TProject& Project = OpenDemo();
    TMapLayerWnd Window{State()};
    Dialogs Answers;
};

TEST_F(LayerWindow, SpaceSwitchesEveryLayerButTheElevation)
{
    int repaints = 0;
    QObject::connect(&Window, &TMapLayerWnd::MapChanged, [&] { ++repaints; });
    Activate(Window);
    for (const char* name : {"Demo (invented)", "Elevation", "Roads"})
        QTest::keyClick(&Select(name), Qt::Key_Space);
    EXPECT_TRUE(LayerNamed("Elevation").Visible);
    EXPECT_FALSE(LayerNamed("Roads").Visible);
    EXPECT_EQ(repaints, 1);
}

TEST_F(LayerWindow, AMovedPolylineIsSavedInBothLayersOrInNeither)
{
    const std::size_t roads = LayerNamed("Roads").Polylines.size();
    const std::size_t rivers = LayerNamed("Rivers").Polylines.size();
    for (const std::size_t moved : {0U, 1U}) {
        Answers.Expect("PolyObjDlg", [&](QWidget& dialog) {
            Click(dialog, "bMoveLyr");
            EXPECT_FALSE(Work.SelectedPolyObject);
            Click(dialog, moved == 1 ? "bSaveClose" : "bClose");
        });
        Answers.Expect("LayerListDlg", [](QWidget& dialog) {
            EXPECT_EQ(Find<QListWidget>(dialog, "lbLayer").count(), 1);
            Find<QListWidget>(dialog, "lbLayer").setCurrentRow(0);
            Click(dialog, "bOK");
        });
        Edit("Roads");
        EXPECT_EQ(LayerNamed("Roads").Polylines.size(), roads - moved);
        EXPECT_EQ(LayerNamed("Rivers").Polylines.size(), rivers + moved);
        EXPECT_EQ(Stored("Roads").Polylines.size(), roads - moved);
        EXPECT_EQ(Stored("Rivers").Polylines.size(), rivers + moved);
    }
}

TEST_F(LayerWindow, APolylineMovedToAnotherLayersFileJoinsThatLayer)
{
    const std::size_t rivers = LayerNamed("Rivers").Polylines.size();
    Answers.Expect("PolyObjDlg", [](QWidget& dialog) {
        Click(dialog, "bMoveFile");
        Click(dialog, "bSaveClose");
    });
    Answers.ExpectFile(LayerNamed("Rivers").FilePath);
    Edit("Roads");
    EXPECT_EQ(Stored("Rivers").Polylines.size(), rivers + 1);
    EXPECT_EQ(LayerNamed("Rivers").Polylines.size(), rivers + 1);
}

TEST_F(LayerWindow, EditsTheRightPointAfterARemovalAndKeepsItsHemispheres)
{
    LayerNamed("Towns").Objects = {{.Name = "Lima", .X = -77.5F, .Y = -12.25F, .Rotation = 455},
                                   {.Name = "Ayr", .X = 1, .Y = 2},
                                   {.Name = "Cusco", .X = 3, .Y = 4}};
    Answers.Expect("UserObjectDlg", [&](QWidget& dialog) {
        EXPECT_EQ(Work.EditedLayer, &LayerNamed("Towns"));
        Click(dialog, "bRemove");
        Find<QListWidget>(dialog, "lbObject").setCurrentRow(0);
        EXPECT_EQ(Find<QLineEdit>(dialog, "edName").text(), "Cusco");
        Find<QListWidget>(dialog, "lbObject").setCurrentRow(1);
        for (const char* name : {"Lima, Peru", "Callao"}) {
            Enter(dialog, "edName", name);
            Click(dialog, "bApply");
        }
        Click(dialog, "Button1");
    });
    Answers.ExpectMessage("remove selected object", QMessageBox::Yes);
    Answers.ExpectMessage("");
    Edit("Towns");

    const std::vector<UserObject> towns = Stored("Towns").Objects;
    ASSERT_EQ(towns.size(), 2U);
    EXPECT_EQ(towns[0].Name, "Callao");
    EXPECT_FLOAT_EQ(towns[0].X, -77.5F);
    EXPECT_FLOAT_EQ(towns[0].Y, -12.25F);
    EXPECT_EQ(towns[0].Rotation, 450);
    EXPECT_EQ(Work.EditedLayer, nullptr);
    EXPECT_FALSE(Work.SelectedUserObject);
}

TEST_F(LayerWindow, ShowsATurnBackwardsKeepsAPositionThatItCannotShowAndSortsWhatItAdds)
{
    Map.CoordPluginModule.reset();
    LayerNamed("Towns").Objects = {{.Name = "Far", .X = 500000, .Y = 6000000, .Rotation = -100}};
    Answers.Expect("UserObjectDlg", [&](QWidget& dialog) {
        auto& list = Find<QListWidget>(dialog, "lbObject");
        list.setCurrentRow(0);
        EXPECT_EQ(Find<QSpinBox>(dialog, "udRot").value(), 350);
        Enter(dialog, "edName", "Near");
        Click(dialog, "bApply");
        Enter(dialog, "edName", "Bath");
        Enter(dialog, "meLon", "001");
        Enter(dialog, "meLat", "51");
        Click(dialog, "bAdd");
        EXPECT_EQ(list.item(0)->text() + list.item(1)->text(), "BathNear") << "the list stays sorted";
        Click(dialog, "Button1");
    });
    Edit("Towns");

    const std::vector<UserObject> towns = Stored("Towns").Objects;
    ASSERT_EQ(towns.size(), 2U);
    EXPECT_EQ(towns[0].Name, "Near");
    EXPECT_FLOAT_EQ(towns[0].X, 500000);
    EXPECT_FLOAT_EQ(towns[0].Y, 6000000);
}

TEST_F(LayerWindow, AProjectWithoutUserObjectsGetsAFileForThem)
{
    Project.UserObjects.reset();
    Project.UserObjectsFile.clear();
    Answers.Expect("User objects", [](QWidget& dialog) {
        Enter(dialog, "edName", "Mast");
        Enter(dialog, "meLon", "0193000");
        Enter(dialog, "meLat", "4945");
        Click(dialog, "bAdd");
        Click(dialog, "Button1");
    });
    Window.EditUserObjects();

    EXPECT_EQ(Project.UserObjectsFile.filename(), "objects.usr");
    Project.ReloadUserObjects();
    ASSERT_FALSE(Project.UserObjects->Objects.empty());
    EXPECT_FLOAT_EQ(Project.UserObjects->Objects[0].X, 19.5F);
    EXPECT_FLOAT_EQ(Project.UserObjects->Objects[0].Y, 49.75F);
}

TEST_F(LayerWindow, OpensNoObjectsWhoseFileIsThereButCannotBeRead)
{
    // Root reads any file, but not a folder.
    const fs::path userObjects = Project.UserObjectsFile;
    fs::remove(userObjects);
    fs::create_directory(userObjects);
    Project.ReloadUserObjects();
    Answers.ExpectMessage(QString::fromStdString("Cannot change the objects in " + userObjects.string()));
    Window.EditUserObjects();
    EXPECT_TRUE(fs::is_directory(userObjects));

    TMapLayer& towns = LayerNamed("Towns");
    const fs::path townsFile = towns.FilePath;
    const std::string stored = Utf16Text(Cp1250ToUtf8(ReadFile(townsFile).value()));
    WriteFile(townsFile, stored);
    ReloadLayerObjects(towns);
    Answers.ExpectMessage("saved as UTF-16");
    Edit("Towns");
    EXPECT_EQ(ReadFile(townsFile), stored);
    EXPECT_TRUE(Answers.AllOpened());
}

TEST_F(LayerWindow, ShowsAFailedWrite)
{
    Answers.ExpectAndClick("Towns", "Button1");
    Answers.ExpectMessage("towns.txt");
    const FileSizeLimit fullDisk(1);
    Edit("Towns");
}

} // namespace
} // namespace kv::test
