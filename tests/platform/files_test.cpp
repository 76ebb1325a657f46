#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/files.h"
#include "tests/support/test_files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(EmptyFile, EmptiesAtOnceAndNamesThePathAndTheReasonOfAFailure)
{
    const TempDir dir;
    EmptyFile(dir.Write("a.kvo", "old"));
    EmptyFile(dir / "new.kvo");
    EXPECT_EQ(ReadFile(dir / "a.kvo"), "");
    EXPECT_EQ(ReadFile(dir / "new.kvo"), "");
    EXPECT_THAT([&] { EmptyFile(dir / "missing/a.kvo"); },
                ThrowsMessage<Error>(AllOf(HasSubstr("missing/a.kvo"), HasSubstr("No such file or directory"))));
}

TEST(WriteFile, TakesAwayWhatKilledWritesOfTheSameFileLeftAndNothingElse)
{
    const TempDir dir;
    const fs::path target = dir.Write("plan.kvp", "old");
    const std::vector<fs::path> killed = LeftoversOfAKilledWrite(target);
    ASSERT_EQ(killed.size(), 1U);

    // ".plan.kvp.HOST.PID-0.tmp": what another writer would have left.
    const std::string name = killed[0].filename().native();
    const std::size_t pidStart = name.rfind('.', name.rfind('-')) + 1;
    const std::string prefix = name.substr(0, pidStart);
    const std::string dead = name.substr(pidStart, name.rfind('-') - pidStart);
    const std::string deadOfAnother = dir.Write(prefix + dead + "-7.tmp", "x").filename();
    const std::string keptNames[] = {
        prefix + std::to_string(getppid()) + "-0.tmp", // still runs
        prefix + std::to_string(getpid()) + "-1.tmp",  // this very program
        ".plan.kvp.elsewhere." + dead + "-0.tmp",      // another computer's
        ".plan.kvp.bak" + prefix.substr(9) + dead + "-0.tmp",
        prefix + "0" + dead + "-0.tmp",
        prefix + dead + "-0.tmp~",
        prefix + dead + "-x.tmp",
        prefix + dead + ".tmp",
        ".korvane-" + dead + "-0.tmp",
        "plan.kvp" + prefix.substr(9) + dead + "-0.tmp",
    };
    for (const std::string& kept : keptNames)
        dir.Write(kept, "x");
    fs::create_directory(dir / (prefix + dead + "-8.tmp"));
    fs::create_symlink("plan.kvp", dir / (prefix + dead + "-9.tmp"));

    WriteFile(target, "new");
    EXPECT_EQ(ReadFile(target), "new");
    EXPECT_FALSE(fs::exists(killed[0]));
    EXPECT_FALSE(fs::exists(dir / deadOfAnother));
    for (const std::string& kept : keptNames)
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
    EXPECT_TRUE(fs::is_directory(dir / (prefix + dead + "-8.tmp")));
    EXPECT_TRUE(fs::is_symlink(dir / (prefix + dead + "-9.tmp")));
}

TEST(FileBatch, TakesAwayWhatKilledWritesOfEachOfItsFilesLeft)
{
    const TempDir dir;
    const fs::path written[] = {dir.Write("a.kvo", "old"), dir / "b.kvo", dir / "B.kvo.bak"};
    std::vector<fs::path> killed;
    for (const fs::path& target : written)
        std::ranges::copy(LeftoversOfAKilledWrite(target), std::back_inserter(killed));
    const std::vector<fs::path> ofAnother = LeftoversOfAKilledWrite(dir / "c.kvo");
    ASSERT_EQ(killed.size(), 3U);
    ASSERT_EQ(ofAnother.size(), 1U);

    FileBatch batch;
    for (const fs::path& target : written)
        batch.WriteFile(target, "new");
    batch.WriteFile(written[0], "newer");
    for (const fs::path& leftover : killed)
        EXPECT_FALSE(fs::exists(leftover)) << leftover;
    EXPECT_THAT(ListFiles(dir.Path(), ".tmp"), ElementsAre(ofAnother[0]));
    EXPECT_EQ(ReadFile(written[0]), "newer");
    EXPECT_EQ(ReadFile(written[2]), "new");
}

TEST(FileBatch, FindsNamesInOtherCapitalsAsEachFileAloneDoes)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    const TempDir dir;
    const fs::path upper = dir.Write("Wyniki/X.kvo", "");
    const fs::path lower = dir.Write("Wyniki/x.kvo", "");
    const fs::path polish = dir.Write(windows("Wyniki/Łódź.kvo"), "");
    const fs::path kept = dir.Write("Wyniki/Kept.kvo", "");
    FileBatch batch;
    // Of names that differ only in case the first in sorted order answers, and once it is gone the other.
    EXPECT_TRUE(batch.RemoveFile(dir / "wyniki/x.KVO"));
    EXPECT_FALSE(fs::exists(upper));
    EXPECT_TRUE(batch.RemoveFile(dir / "WYNIKI/X.KVO"));
    EXPECT_FALSE(fs::exists(lower));
    EXPECT_FALSE(batch.RemoveFile(dir / "Wyniki/x.kvo"));

    // What the batch itself created is found in other capitals as well.
    batch.EmptyFile(dir / "Wyniki/New.kvo");
    batch.WriteFile(dir / "WYNIKI/NEW.KVO", "new");
    batch.WriteFile(dir / "wyniki/Another.kvo", "");
    batch.WriteFile(dir / "wyniki/ANOTHER.kvo", "another");
    batch.WriteFile(dir / "wyniki/ŁÓDŹ.KVO", "polish");
    EXPECT_THAT(ListFiles(dir / "Wyniki", ".kvo"),
                ElementsAre(dir / "Wyniki/Another.kvo", kept, dir / "Wyniki/New.kvo", polish));
    EXPECT_EQ(ReadFile(dir / "Wyniki/New.kvo"), "new");
    EXPECT_EQ(ReadFile(dir / "Wyniki/Another.kvo"), "another");
    EXPECT_EQ(ReadFile(polish), "polish");
}

TEST(FolderNames, FindTheSameNameInOtherCapitalsAtTheFirstLookUpsAndAtLaterOnes)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    for (const int earlier : {0, 50}) {
        const TempDir dir;
        for (const std::string& name : {std::string("X.kvo"), std::string("x.kvo"), windows("Łódź.kvo")})
            dir.Write(name, "");
        FolderNames folders;
        for (int lookUp = 0; lookUp < earlier; ++lookUp) {
            ASSERT_EQ(folders.FindNoCase(dir.Path(), "x.KVO"), fs::path("X.kvo")) << lookUp;
            ASSERT_EQ(folders.FindNoCase(dir.Path(), windows("ŁÓDŹ.kvo")), fs::path(windows("Łódź.kvo"))) << lookUp;
            ASSERT_EQ(folders.FindNoCase(dir.Path(), "Y.kvo"), std::nullopt) << lookUp;
        }
        // Once the folder is read, the batch tells it what it changes there.
        EXPECT_EQ(folders.FindNoCase(dir.Path(), "X.KVO"), fs::path("X.kvo")) << earlier;
        fs::remove(dir / "X.kvo");
        folders.Deleted(dir / "X.kvo");
        folders.Created(dir.Write("Y.kvo", ""));
        EXPECT_EQ(folders.FindNoCase(dir.Path(), "X.KVO"), fs::path("x.kvo")) << earlier;
        EXPECT_EQ(folders.FindNoCase(dir.Path(), "y.KVO"), fs::path("Y.kvo")) << earlier;
        EXPECT_EQ(folders.FindNoCase(dir.Path(), windows("łódź.KVO")), fs::path(windows("Łódź.kvo"))) << earlier;
    }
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

// Tests that run as root use it to meet a file that cannot be read; the tests after them must read it again.
TEST(PermissionBitsBind, BindOnlyWhileItLives)
{
    const TempDir dir;
    const fs::path file = dir.Write("write-only", "text");
    fs::permissions(file, fs::perms::owner_write);
    const bool readableBefore = ReadFile(file).has_value();
    {
        const PermissionBitsBind asAUser;
        if (!asAUser.InForce())
            GTEST_SKIP() << "This thread runs with an override of the permission bits that it cannot give up.";
        EXPECT_EQ(ReadFile(file), std::nullopt);
    }
    EXPECT_EQ(ReadFile(file).has_value(), readableBefore);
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

TEST(Paths, FindNamesThatWindowsWroteInItsCodePage)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    const TempDir dir;
    const fs::path grid = dir.Write("Góry/Łysica.elv", "");
    const fs::path windowsNamed = dir.Write(windows("Łódź.kvp"), "");
    EXPECT_EQ(ResolvePath(dir / PathFromText(windows("Góry\\Łysica.elv"))), grid);
    EXPECT_EQ(ResolvePath(dir / windows("GóRY/ŁYSICA.ELV")), grid);
    EXPECT_EQ(ResolvePath(dir / "Łódź.kvp"), windowsNamed);
    // Polish letters differ in case as Windows folds them, in either encoding of either name.
    EXPECT_EQ(ResolvePath(dir / PathFromText(windows("GÓRY\\łYSICA.ELV"))), grid);
    EXPECT_EQ(ResolvePath(dir / "gÓRY/łysica.elv"), grid);
    EXPECT_EQ(ResolvePath(dir / "ŁÓDŹ.KVP"), windowsNamed);
    EXPECT_EQ(ResolvePath(dir / windows("łÓdŹ.kvp")), windowsNamed);
    EXPECT_EQ(ResolvePath(dir / windows("Góry/Nowy.elv")), dir / "Góry" / windows("Nowy.elv"));
}

TEST(Paths, FindOnlyWhatTheDiskHoldsInSomeSpelling)
{
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    const TempDir dir;
    const fs::path map = dir.Write("Maps/Demo.elv", "");
    const fs::path windowsNamed = dir.Write(windows("Góry/Łysica.elv"), "");
    const struct {
        fs::path Asked;
        std::optional<fs::path> Found;
    } cases[] = {
        {map, map},
        {dir / "MAPS/demo.ELV", map},
        {dir / "maps", dir / "Maps"},
        {dir / "GÓRY/łysica.elv", windowsNamed},
        {dir / "Maps/Other.elv", std::nullopt},
        {dir / "maps/Other.elv", std::nullopt},
        {dir / "Other/Demo.elv", std::nullopt},
        {dir / "Other", std::nullopt},
    };
    FolderNames folders;
    for (const auto& [asked, found] : cases) {
        EXPECT_EQ(FindPath(asked, folders), found) << asked;
        EXPECT_EQ(ResolvePath(asked, folders), found.value_or(ResolvePath(asked))) << asked;
    }
}

TEST(Paths, FindNamesWhoseCodePageBytesAreAlsoUtf8)
{
    // Those bytes of PÓŁNOC read as the UTF-8 "PӣNOC", of CZĘŚCI as "CZʌCI".
    const auto windows = [](std::string_view utf8) { return Utf8ToCp1250(utf8).value(); };
    const TempDir dir;
    const fs::path map = dir.Write("PÓŁNOC/CZĘŚCI.map", "");
    const fs::path small = dir.Write("dół/spółka.usr", "");
    const fs::path windowsNamed = dir.Write(windows("SPÓŁKA.kvo"), "");
    const fs::path foreign = dir.Write("Москва/北.map", "");
    for (const char* text : {"PÓŁNOC\\CZĘŚCI.map", "północ\\CZĘŚCI.MAP", "PÓŁNOC\\części.map"})
        EXPECT_EQ(ResolvePath(dir / PathFromFileText(windows(text))), map) << text;
    EXPECT_EQ(ResolvePath(dir / windows("PÓŁNOC/CZĘŚCI.map")), map);
    EXPECT_EQ(ResolvePath(dir / PathFromFileText(windows("DÓŁ\\SPÓŁKA.USR"))), small);
    EXPECT_EQ(ResolvePath(dir / "SPÓŁKA.kvo"), windowsNamed);
    EXPECT_EQ(ResolvePath(dir / PathFromFileText(windows("spółka.kvo"))), windowsNamed);
    EXPECT_EQ(ResolvePath(dir / PathFromFileText("Москва\\北.map")), foreign);
    // A spelling in the exact case comes before any in another case.
    const fs::path exact = dir.Write("Spółki/" + windows("SPÓŁKA.usr"), "");
    dir.Write("Spółki/spółka.usr", "");
    EXPECT_EQ(ResolvePath(dir / "Spółki/SPÓŁKA.usr"), exact);

    // A new file is named as the user reads the name, and found again so.
    const fs::path created = dir / "PÓŁNOC" / "KÓŁKO_1.kvo";
    EXPECT_EQ(ResolvePath(dir / PathFromFileText(windows("PÓŁNOC\\KÓŁKO_1.kvo"))), created);
    EXPECT_EQ(ResolvePath(dir / windows("PÓŁNOC/KÓŁKO_1.kvo")), created);
    EXPECT_EQ(ResolvePath(dir / windows("pÓŁnoc/kÓŁko_1.kvo")), dir / "PÓŁNOC" / "kÓŁko_1.kvo");
    WriteFile(dir / windows("PÓŁNOC/KÓŁKO_1.kvo"), "x");
    EXPECT_EQ(ReadFile(created), "x");
    EXPECT_EQ(ResolvePath(dir / PathFromFileText(windows("PÓŁNOC\\kółko_1.KVO"))), created);
    EXPECT_EQ(ReadablePath(dir / windows("PÓŁNOC/KÓŁKO_1.kvo")), ReadablePath(created));
    EXPECT_EQ(ReadablePath(fs::path(windows("PÓŁNOC/CZĘŚCI.map"))), "PÓŁNOC/CZĘŚCI.map");
}

TEST(Paths, AreWrittenInTheCodePageWhereTheyCanBeAndReadFromEither)
{
    const std::string windows = Utf8ToCp1250("Łódź/Sieć.kvp").value();
    EXPECT_EQ(FilePathText("Łódź/Sieć.kvp"), windows);
    EXPECT_EQ(FilePathText("Москва/Сеть.kvp"), "Москва/Сеть.kvp");
    EXPECT_EQ(FilePathText(windows), windows);
    for (const std::string_view text : {std::string_view(windows), std::string_view("Łódź/Sieć.kvp")}) {
        EXPECT_EQ(HostPathText(text), "Łódź/Sieć.kvp");
        EXPECT_EQ(ReadablePath(fs::path(text)), "Łódź/Sieć.kvp");
    }
    EXPECT_EQ(PathFromFileText(Utf8ToCp1250("C:\\Mapy\\Góry.map").value()), "C:/Mapy/Góry.map");
    EXPECT_EQ(HostPathText("Москва"), "Москва");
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
