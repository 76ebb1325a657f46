#include "korvane/core/environ/environment.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

namespace kv::test {
namespace {

using Case = std::pair<std::string_view, std::string_view>;

Environment WithFolders(const fs::path& installDir, const fs::path& mapDir)
{
    Environment env;
    env.InstallDir = installDir;
    env.MapDir = mapDir;
    return env;
}

TEST(PathMacros, ExpandOnceAndOnlyByTheirExactNames)
{
    const Environment env = WithFolders("/k$v", "/m$(KORVANE)");
    for (const auto& [text, expanded] : std::initializer_list<Case>{
             {"$(KORVANE)\\Maps", "/k$v\\Maps"},
             {"$(korvane)/Maps", "/Maps"},
             {"$(MAPS%s)/x.map", "/m$(KORVANE)/x.map"},
             {"(old)$(KORVANE)$(A)y$(KORVANE)", "(old)/k$vy/k$v"},
         })
        EXPECT_EQ(ExpandPathMacros(env, text), expanded);
    for (const char* text : {"a$", "$()", "$(MAPS", "$)"}) {
        EXPECT_THAT([&] { ExpandPathMacros(env, text); },
                    testing::ThrowsMessage<Error>(testing::StrEq("Brak nazwy zmiennej w szablonie")));
    }
}

TEST(PathMacros, CollapseToWhatExpandsToTheSamePath)
{
    const Environment env = WithFolders("/K$V", "/K$V/Maps");
    for (const auto& [path, collapsed] : std::initializer_list<Case>{
             {"/K$V/Maps/a.map", "$(MAPS)/a.map"},
             {"/K$V/Maps2/a.map", "$(MAPS)2/a.map"},
             {"view $1 /K$V/Lib/$x", "view $($)1 $(KORVANE)/Lib/$($)x"},
             {"/other/a.map", "/other/a.map"},
             {"/d$/maps (old)/a$", "/d$($)/maps (old)/a$($)"},
         }) {
        EXPECT_EQ(CollapsePathMacros(env, path), collapsed);
        EXPECT_EQ(ExpandPathMacros(env, collapsed), path);
    }
    EXPECT_EQ(CollapsePathMacros(env, "$(MAPS)/typed.map"), "$(MAPS)/typed.map");
    EXPECT_EQ(CollapsePathMacros(Environment(), "/a.map"), "/a.map");
}

TEST(PathMacros, IgnoreCaseUnlessThatNamesAnotherFolder)
{
    const TempDir dir;
    dir.Write("Maps/a.map", "");
    const Environment env = LoadEnvironment(dir.Path());
    EXPECT_EQ(CollapsePathMacros(env, (dir / "maps/a.map").native()), "$(MAPS)/a.map");
    EXPECT_EQ(CollapsePathMacros(env, dir.Write("maps/a.map", "").native()), "$(KORVANE)/maps/a.map");
}

TEST(Environment, HasDefaultsWithoutASettingsFile)
{
    const TempDir dir;
    const Environment env = LoadEnvironment(dir / "");
    EXPECT_EQ(env.InstallDir.native(), dir.Path().native());
    EXPECT_EQ(env.AntennaDir, dir / "Antennas");
    EXPECT_EQ(env.MapDir, dir / "Maps");
    EXPECT_EQ(LastProjectDir(env), dir / "Projects");
    EXPECT_EQ(env.DefModel, "kvhata");
    EXPECT_EQ(env.DefIfModel, "ITU-R 370");
    EXPECT_EQ(env.Elevation, ElevationColours::Grey);
    EXPECT_EQ(ReadPathSetting(env, setting::PropPrg), "");
    EXPECT_EQ(ReadIntSetting(env, setting::ProjectH, 132), 132);
}

TEST(Environment, ReadsSettingsFromWindows)
{
    const TempDir dir;
    dir.Write("KORVANE.INI", "[Files]\r\nProjectDir=$(MAPS)\\p\r\nMapDir=$(KORVANE)\\m\r\nPropPrg=$(MAPS)\\kvprop\r\n"
                             "LastProjectDir=\\\\host\\d$\\\r\n[View]\r\nPalette=gray\r\n");
    const Environment env = LoadEnvironment(dir.Path());
    EXPECT_EQ(env.ProjectDir, "/p");
    EXPECT_EQ(ReadPathSetting(env, setting::PropPrg), dir / "m/kvprop");
    EXPECT_EQ(LastProjectDir(env), "/p");
    EXPECT_EQ(env.Elevation, ElevationColours::Colour);
}

TEST(Environment, SettingsSurviveARestart)
{
    const TempDir dir;
    Environment env = LoadEnvironment(dir.Path());
    WriteLastProjectDir(env, dir / "US$ (new)");
    WriteIntSetting(env, setting::Zoom, -3);
    SetElevationColours(env, ElevationColours::Colour);
    SetDefaultModels(env, "\xA3\xF3\x64\x9F", "KVSIGHT");

    const Environment next = LoadEnvironment(dir.Path());
    EXPECT_EQ(LastProjectDir(next), dir / "US$ (new)/");
    EXPECT_EQ(ReadIntSetting(next, setting::Zoom, 0), -3);
    EXPECT_EQ(next.Elevation, ElevationColours::Colour);
    EXPECT_EQ(next.ProgramIni.Read().ReadString("View", "Palette", ""), "Phys");
    EXPECT_EQ(next.DefModel, "\xA3\xF3\x64\x9F");
    EXPECT_EQ(next.DefIfModel, "KVSIGHT");
}

} // namespace
} // namespace kv::test
