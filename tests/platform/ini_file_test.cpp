#include "platform/error.h"
#include "platform/ini_file.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kv::test {
namespace {

TEST(IniText, ReadsTheFirstMatchWithoutRegardToCase)
{
    const IniText ini("\xEF\xBB\xBF[ Files ]\r\n;Dir=comment\r\n dir = \" a=b \" \r\nDir=second\r\nEmpty=\r\n"
                      "[View]\nZoom=3\nBase=1.5\nHuge=1e999");
    EXPECT_EQ(ini.Find("FILES", "Dir"), " a=b ");
    EXPECT_EQ(ini.ReadString("Files", "Empty", "fallback"), "");
    EXPECT_EQ(ini.Find("Files", "Zoom"), std::nullopt);
    EXPECT_EQ(ini.ReadInteger("View", "Zoom", 7), 3);
    EXPECT_EQ(ini.ReadInteger("View", "Base", 7), 7);
    EXPECT_EQ(ini.ReadFloat("View", "Base", 7), 1.5);
    EXPECT_EQ(ini.ReadFloat("View", "Huge", 7), 7);
}

TEST(IniText, SplitsIntoSectionsThatEachReadAsTheWholeText)
{
    const IniText ini("\xEF\xBB\xBF"
                      "a=0\r\n[One]\r\na=1\r\n\r\n  [ two\r\na=2\r\n[ONE]\nb=3\n[]\na=4");
    const auto sections = ini.Sections();
    std::vector<std::string> names(sections.size());
    std::ranges::transform(sections, names.begin(), [](const auto& section) { return section.first; });
    EXPECT_EQ(names, (std::vector<std::string>{"One", "two", "ONE", ""}));
    EXPECT_EQ(sections[0].second.Text(), "[One]\r\na=1\r\n\r\n");
    EXPECT_EQ(sections[3].second.Text(), "[]\na=4");
    for (const auto& [name, text] : {sections[0], sections[1], sections[3]}) {
        for (const char* key : {"a", "b"})
            EXPECT_EQ(text.Find(name, key), ini.Find(name, key)) << name << ' ' << key;
    }
    EXPECT_TRUE(IniText("a=1\n").Sections().empty());
}

TEST(IniText, SettingLeavesOtherLinesAlone)
{
    IniText ini("; mine\r\n[A]\r\nx = 1\r\n\r\n; about B\r\n[B]\r\ny=");
    ini.Set("a", "X", "2");
    ini.Set("A", "z", "3");
    ini.Set("B", "y", "4");
    ini.Set("C", "w", "5");
    EXPECT_EQ(ini.Text(), "; mine\r\n[A]\r\nx =2\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=4\r\n[C]\r\nw=5\r\n");
}

TEST(IniText, AValueReadsBackAsSetOrIsRefused)
{
    IniText ini;
    for (const char* value : {" padded ", "\"quoted\"", "\"", "", "[x]=;"}) {
        ini.Set("A", "x", value);
        EXPECT_EQ(ini.Find("A", "x"), value);
    }
    EXPECT_THROW(ini.Set("A", "x", "1\n[B]"), Error);
}

TEST(IniFile, WritesAtOnceAndOnlyWhatChanges)
{
    const TempDir dir;
    const IniFile file(dir / "korvane.ini");
    file.WriteInteger("View", "Zoom", 3);
    EXPECT_EQ(IniFile(dir / "korvane.ini").Read().ReadInteger("View", "Zoom", 0), 3);

    fs::permissions(dir / "korvane.ini", fs::perms::owner_read);
    EXPECT_NO_THROW(file.WriteInteger("View", "Zoom", 3));
    EXPECT_THROW(file.WriteInteger("View", "Zoom", 4), Error);
}

} // namespace
} // namespace kv::test
