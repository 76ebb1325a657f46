#include "platform/text.h"
#include "tests/korvane/core/project/small_project.h"
#include "tests/support/test_process.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

/// Its calculator is a script that notes its arguments.
struct CalculationLaunch : testing::Test, SmallProject {
    CalculationLaunch()
    {
        const fs::path script = Dir.Write("note arguments", "#!/bin/sh\necho \"$#:$1\" > \"$1.started\"\n");
        fs::permissions(script, fs::perms::owner_all);
        SetCalculator("$(KORVANE)/note arguments");
        for (const char* name : {"A", "B", "C \xA3 "})
            Station(name);
        Project().NewReceiverClass("Mobile", 2.5, 3);
        TReceiver& handheld = Project().NewReceiverClass("Handheld", 1.5, -3);
        handheld.Options = 3;
        handheld.RxPol = 0;
    }

    void SetCalculator(std::string_view path) const { Env.ProgramIni.WriteString("Files", "PropPrg", path); }
    void Run() { Project().RunCalculations({.Bases = {0, 2}, .Receivers = {0, 1}, .RangeKm = 25}, Map, Ui); }

    const fs::path TaskFile = Dir / "Projects/kvprop.dat";
};

TEST_F(CalculationLaunch, StartsTheCalculatorOnOneTaskForEachChosenPair)
{
    const PolishLocale locale;
    UseMap("north.elv.2", TestMapHeader(100, 80));
    Run();
    EXPECT_THAT(Ui.Messages, ElementsAre());
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(TaskFile.string() + ".started") == "1:" + TaskFile.string() + "\n"; }));

    const std::string text = ReadFile(TaskFile).value();
    const std::vector<std::string_view> lines = SplitLines(text);
    ASSERT_EQ(lines.size(), 5U + 4 * 11);
    EXPECT_THAT(std::span(lines).first(5),
                ElementsAre("[CONFIG]", "Map=" + FilePathText((Env.MapDir / "north.elv.2").native()), "F=450.0",
                            "Tasks=4", "MAXRANGE=25"));
    EXPECT_THAT(std::span(lines).last(11),
                ElementsAre("[TASK4]", "Name=C \xA3 ", "METHOD=kvhata", "MODEL=3", testing::_, testing::_,
                            "Hb=30.000000", "Hm=1.500000", "Pol=0", "Pr=50", EndsWith("_03_02.kvo")));
    const IniText tasks(text);
    EXPECT_NEAR(tasks.ReadFloat("TASK4", "X", 0), 605000, 1);
    EXPECT_NEAR(tasks.ReadFloat("TASK4", "Y", 0), 404000, 1);
    EXPECT_THAT(tasks.ReadString("TASK2", "O"), EndsWith("_01_02.kvo"));
    // The folder's name is written in code page 1250, as Windows would write it.
    EXPECT_EQ(Reread().Bases.at(2)->Fields.at(1).File, PathFromFileText(tasks.ReadString("TASK4", "O")));
    EXPECT_NE(tasks.ReadString("TASK4", "O"), Reread().Bases.at(2)->Fields.at(1).File.native());
}

TEST_F(CalculationLaunch, KeepsResultNamesAndSavesEvenIfTheCalculatorDoesNotStart)
{
    SetCalculator("");
    Run();
    EXPECT_FALSE(FileExists(Project().FileName));
    const std::string firstTasks = ReadFile(TaskFile).value();

    SetCalculator("$(KORVANE)/missing");
    Run();
    EXPECT_THAT(Ui.Messages, ElementsAre("Propagation tool is not defined", "Cannot start propagation tool"));
    EXPECT_EQ(ReadFile(TaskFile), firstTasks);
    EXPECT_EQ(Reread().Bases.at(0)->Fields.size(), 2U);
}

TEST(CalculationRange, IsTheDialogsIntegerOrElseAHundredKilometres)
{
    for (const auto& [text, range] : std::vector<std::pair<std::string_view, int>>{
             {"25", 25}, {" 7 ", 7}, {"", 100}, {"12.5", 100}, {"km", 100}, {"99999999999", 100}}) {
        EXPECT_EQ(RangeKmFromText(text), range) << text;
    }
}

TEST_F(CalculationLaunch, StartsNothingWithoutAWholeTaskFile)
{
    // An attempt to start this one would leave a message.
    SetCalculator("$(KORVANE)/missing");
    {
        const FileSizeLimit fullDisk(100);
        EXPECT_THROW(Run(), Error);
    }
    Project().Bases[0]->Name = "A\nO=/etc/passwd";
    EXPECT_THROW(Run(), Error);
    Project().Bases[0]->Name = "A";
    Map.CoordPluginModule.reset();
    EXPECT_THROW(Run(), Error);

    EXPECT_FALSE(FileExists(TaskFile));
    EXPECT_THAT(Ui.Messages, ElementsAre());
}

} // namespace
} // namespace kv::test
