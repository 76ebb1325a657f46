#include "korvane/core/environ/model_loading.h"
#include "korvane/core/environ/registry.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

namespace kv::test {
namespace {

struct Registry : testing::Test {
    TempDir Dir;
    Environment Env = LoadEnvironment(Dir.Path());
};

TEST_F(Registry, ReadsMapsAndLooksThemUpInAnyCase)
{
    Dir.Write("maps.inf", "Hills=$(MAPS)\\h\\a.map\r\n\r\nno value\r\n==hills==/second=cut\r\nShare=/d$/a.map");
    LoadMapRegistry(Env);
    EXPECT_EQ(Env.MapList.size(), 3U);
    EXPECT_EQ(GetMapPath(Env, "HILLS"), Dir / "Maps/h/a.map");
    EXPECT_EQ(GetMapPath(Env, "Share"), "/d$/a.map");
    EXPECT_EQ(FindMapNameByPath(Env, Dir / "maps/H/A.MAP"), "Hills");
    DeleteMap(Env, 0);
    EXPECT_EQ(GetMapPath(Env, "Hills"), "/second");

    RemoveFile(Dir / "maps.inf");
    LoadMapRegistry(Env);
    EXPECT_EQ(GetMapPath(Env, "Hills"), "");
}

TEST_F(Registry, ModelsSurviveARoundTripEvenWithoutAnExecutable)
{
    Dir.Write("model.inf", "short=a,b\nold=$(KORVANE)\\kvprop,,$(KORVANE)\\a.dll,3x\ngone=a,b,1\n");
    LoadModelRegistry(Env);
    EXPECT_EQ(GetModelIndex(Env, "old"), 3);
    UpdateModel(Env, 0, {"new", GetModelExe(Env, "old"), GetModelLib(Env, "old"), 4});
    DeleteModel(Env, 1);
    AddModel(Env, {"\xAF\xF3\xB3w", "", "/d$/b.so", -7});
    SaveModelRegistry(Env);
    EXPECT_EQ(ReadFile(Dir / "model.inf"),
              "new=$(KORVANE)/kvprop,$(KORVANE)/a.dll,4\r\n\xAF\xF3\xB3w=,/d$($)/b.so,-7\r\n");

    LoadModelRegistry(Env);
    EXPECT_EQ(GetModelExe(Env, "\xAF\xF3\xB3w"), "");
    EXPECT_EQ(GetModelLib(Env, "\xAF\xF3\xB3w"), "/d$/b.so");
    EXPECT_EQ(GetModelIndex(Env, "\xAF\xF3\xB3w"), -7);
    EXPECT_EQ(GetModelIndex(Env, "old"), -1);
}

TEST_F(Registry, FindsTheFirstEntryBehindAByteOrderMark)
{
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    Dir.Write("maps.inf", std::string(Mark) + "Hills=/m/hills.map\r\n");
    Dir.Write("model.inf", std::string(Mark) + "Hata=,/m/kvhata.so,3\r\n");
    Dir.Write("tools.inf", std::string(Mark) + "Notes=/m/notes\r\n");
    LoadMapRegistry(Env);
    LoadModelRegistry(Env);
    LoadToolRegistry(Env);
    EXPECT_EQ(GetMapPath(Env, "Hills"), "/m/hills.map");
    EXPECT_EQ(GetModelIndex(Env, "Hata"), 3);
    ASSERT_EQ(Env.ToolList.size(), 1U);
    EXPECT_EQ(Env.ToolList[0].Name, "Notes");
}

TEST_F(Registry, ToolsKeepTheirWholeCommandLine)
{
    const std::string command = '"' + (Dir / "Lib/tool").string() + "\" a,b \\n $HOME " + std::string(300, 'x');
    Env.ToolList = {{"&Tool", command}};
    SaveToolRegistry(Env);
    Env.ToolList.clear();
    LoadToolRegistry(Env);
    ASSERT_EQ(Env.ToolList.size(), 1U);
    EXPECT_EQ(Env.ToolList[0].Name, "&Tool");
    EXPECT_EQ(Env.ToolList[0].Path, command);
}

TEST_F(Registry, RefusesSeparatorsUnlessAMacroHidesThem)
{
    Env = LoadEnvironment(Dir / "a=b,c");
    AddModel(Env, {"m", "", Env.InstallDir / "m.so", 1});
    EXPECT_THROW(AddMap(Env, {"a=b", "/a.map"}), Error);
    EXPECT_THROW(AddMap(Env, {"a", ""}), Error);
    EXPECT_THROW(UpdateModel(Env, 0, {"m", "", "/a,b.so", 2}), Error);
    EXPECT_THROW(RequireStorable(Env, TExtTool{"t", "tool --size=3"}), Error);
    EXPECT_TRUE(Env.MapList.empty());
    EXPECT_EQ(GetModelIndex(Env, "m"), 1);
}

TEST_F(Registry, KeepsTheOldFileWhenASaveFails)
{
    const fs::path file = Dir.Write("maps.inf", "old=/old.map\n");
    Env.MapList = {{"good", "/good.map"}, {"two\nlines", "/a.map"}};
    EXPECT_THROW(SaveMapRegistry(Env), Error);
    Env.MapList.pop_back();
    {
        const FileSizeLimit fullDisk(4);
        EXPECT_THROW(SaveMapRegistry(Env), Error);
    }
    EXPECT_EQ(ReadFile(file), "old=/old.map\n");
}

TEST_F(Registry, LoadsAModelInItsOwnFolder)
{
    fs::create_directory_symlink(StageDir() / "Lib", Dir / "Lib");
    Dir.Write("model.inf", "hata=,lib\\KVHATA.DLL,1\ngrid=,$(KORVANE)\\Lib\\kvnull.dll,2\n");
    LoadModelRegistry(Env);
    const fs::path before = fs::current_path();
    EXPECT_TRUE(LoadModelPlugin(Env, "Hata"));
    EXPECT_TRUE(fs::equivalent(fs::current_path(), StageDir() / "Lib"));
    EXPECT_FALSE(LoadModelPlugin(Env, "grid"));
    EXPECT_FALSE(LoadModelPlugin(Env, "unknown"));
    fs::current_path(before);

    EXPECT_TRUE(IsValidModelLibrary(StagedLib("kvhata.so")));
    EXPECT_FALSE(IsValidModelLibrary(StagedLib("kvnull.so")));
    EXPECT_FALSE(IsValidModelLibrary(Dir / "model.inf"));
}

} // namespace
} // namespace kv::test
