#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(WriteFile, LeavesTheOldFileWholeWhenAWriteFailsPartWay)
{
    const TempDir dir;
    const fs::path path = dir.Write("a.kvp", "old");
    const auto write = [&] {
        const FileSizeLimit limit(100);
        WriteFile(path, std::string(1000, 'x'));
    };
    EXPECT_THAT(write, ThrowsMessage<Error>(AllOf(HasSubstr(path.string()), HasSubstr("too large"))));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(ListFiles(dir.Path(), ""), ElementsAre(path));
}

TEST(WriteFile, KeepsPermissionsLinksAndSpelling)
{
    const TempDir dir;
    const fs::path path = dir.Write("Real/File.kvp", "old");
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(path, permissions);
    fs::create_symlink("Real/File.kvp", dir / "link.kvp");

    WriteFile(dir / "LINK.KVP", "new");
    EXPECT_EQ(ReadFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), permissions);
    EXPECT_TRUE(fs::is_symlink(dir / "link.kvp"));
}

TEST(WriteFile, RefusesWhatItMustNotReplace)
{
    const TempDir dir;
    fs::permissions(dir.Write("protected", "old"), fs::perms::owner_read);
    fs::create_directory(dir / "folder");
    fs::create_symlink("loop", dir / "loop");
    for (const char* name : {"protected", "folder", "loop", "missing/file"})
        EXPECT_THROW(WriteFile(dir / name, "new"), Error) << name;
    EXPECT_EQ(ReadFile(dir / "protected"), "old");
}

TEST(WriteFile, NamesThePathAndTheReasonWhenTheFolderRefuses)
{
    const TempDir dir;
    const fs::path old = dir.Write("locked/a.kvp", "old");
    fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    const std::pair<fs::path, const char*> cases[] = {{old, "Permission denied"},
                                                      {dir / "locked/new.kvp", "Permission denied"},
                                                      {dir / "missing/a.kvp", "No such file or directory"}};
    for (const auto& [path, reason] : cases) {
        EXPECT_THAT([&] { WriteFile(path, "new"); },
                    ThrowsMessage<Error>(AllOf(HasSubstr(path.string()), HasSubstr(reason))));
    }
    fs::permissions(dir / "locked", fs::perms::owner_all);
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_THAT(ListFiles(dir / "locked", ""), ElementsAre(old));
}

TEST(InPlaceFile, EmptiesAtOnceAndReportsAFullDisk)
{
    const TempDir dir;
    InPlaceFile file(dir.Write("a.kvo", "old"));
    EXPECT_EQ(ReadFile(dir / "a.kvo"), "");
    const FileSizeLimit limit(100);
    EXPECT_THROW(file.Write(std::vector<std::byte>(101)), Error);
}

TEST(InPlaceFile, NamesThePathAndTheReasonOfAFailedWrite)
{
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "This system has no /dev/full.";
    InPlaceFile full("/dev/full");
    EXPECT_THAT([&] { full.Write(std::vector<std::byte>(10)); },
                ThrowsMessage<Error>(AllOf(HasSubstr("/dev/full"), HasSubstr("No space left on device"))));
}

TEST(Files, TakeNeitherFoldersNorPipesForFiles)
{
    const TempDir dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const char* name : {"folder", "pipe", "missing"}) {
        EXPECT_EQ(ReadFile(dir / name), std::nullopt) << name;
        EXPECT_FALSE(FileExists(dir / name)) << name;
    }
    EXPECT_FALSE(RemoveFile(dir / "folder"));
}

TEST(Paths, FindFilesByTheirWindowsNames)
{
    const TempDir dir;
    const fs::path map = dir.Write("Maps/Demo.elv", "");
    const fs::path twin = dir.Write("Maps/demo.elv", "");
    const fs::path library = dir.Write("Lib/kvhata.so", "");
    EXPECT_EQ(ResolvePath(dir / PathFromText("MAPS\\DEMO.ELV")), map);
    EXPECT_EQ(ResolvePath(dir / "maps/demo.elv"), twin);
    EXPECT_EQ(ResolvePath(dir / "maps/New/File"), dir / "Maps/New/File");
    EXPECT_EQ(ResolveLibraryPath(dir / "lib/KVHATA.DLL"), library);
}

TEST(Paths, ListFilesByExtensionInOrder)
{
    const TempDir dir;
    for (const char* name : {"b.ANT", "a.ant", "c.msi", "d.ant/inner"})
        dir.Write(name, "");
    EXPECT_THAT(ListFiles(dir.Path(), ".ant"), ElementsAre(dir / "a.ant", dir / "b.ANT"));
    EXPECT_THAT(ListFiles(dir / "missing", ".ant"), ElementsAre());
}

TEST(Paths, KnowTheRunningProgram)
{
    static const int inProgram = 0;
    EXPECT_EQ(ProgramPath().filename(), "platform_test");
    EXPECT_EQ(ModulePathOf(&inProgram), ProgramPath());
}

} // namespace
} // namespace kv::test
