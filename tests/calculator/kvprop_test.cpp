#include "calculator/bound_model.h"
#include "calculator/config.h"
#include "calculator/propagation_main.h"
#include "models/model_exports.h"
#include "platform/code_page.h"
#include "platform/error.h"
#include "platform/number_text.h"
#include "platform/text.h"
#include "tests/calculator/task_runs.h"

#include <gmock/gmock.h>

#include <csignal>

namespace kv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A map of 300 x 260 cells of mountains with a hole in its data, and tasks for it.
class Kvprop : public testing::Test {
protected:
    Kvprop()
    {
        const auto inHole = [](int col, int row) { return col >= 180 && col < 190 && row >= 120 && row < 140; };
        WriteTestMap(
            dir / "map", TestMapHeader(300, 260),
            [&](int col, int row) { return inHole(col, row) ? TestNoData : MountainHeight(col, row); },
            [](int col, int row) { return (col / 16 + row / 16) % 8 * 0x12 & 0x74; });
    }

    /// Of two lines with one key the first counts, so `lines` overrides what follows.
    std::string Task(int number, const std::string& lines = "") const
    {
        return Format("[TASK%d]\n%s\nName=Tower [A]\nMETHOD=kvhata\nX=615000\nY=413000\nHb=40\nHm=1.5\nO=%s\n", number,
                      lines.c_str(), Output(number).c_str());
    }

    fs::path WriteTasks(const std::string& config, const std::string& tasks) const
    {
        return dir.Write("task file.dat",
                         "[CONFIG]\n" + config + "\nMAXRANGE=10\nMap=" + (dir / "map").string() + "\n" + tasks);
    }

    ProcessResult Run(const std::string& config, const std::string& tasks) const
    {
        return RunProcess({StagedLib("kvprop"), WriteTasks(config, tasks)}, {"/"});
    }

    fs::path Output(int number) const { return dir / Format("[%d].kvo", number); }
    FieldResult Result(int number = 1) const { return ReadFieldResult(Output(number)); }

    TempDir dir;
};

/// What a run shows of itself.
struct RecordedProgress : Progress {
    void SetStatusText(std::string_view text) override { Statuses.emplace_back(text); }
    void SetProgressPercent(int percent) override { Percents.push_back(percent); }
    bool CheckCancel() override { return false; }
    void ShowErrorBox(std::string_view text) override { ADD_FAILURE() << text; }
    void DoneBeep() override { ++Beeps; }

    std::vector<std::string> Statuses;
    std::vector<int> Percents;
    int Beeps = 0;
};

TEST_F(Kvprop, CastsOneRadialToEachCellOfTheWindowsBorder)
{
    RecordedProgress progress;
    const fs::path tasks = WriteTasks("MAXRANGE=0.5", Task(1));
    ASSERT_EQ(PropagationMain(tasks.native(), StagedLib("kvprop.par"), progress), ExitCompleted);
    EXPECT_EQ(progress.Statuses,
              (std::vector<std::string>{"Loading map...", "Task 1/1: Tower [A]", "Updating output file..."}));
    ASSERT_EQ(progress.Percents.size(), 2U * 10 + 2 * 10 - 3);
    EXPECT_EQ(progress.Percents.front(), 2);
    EXPECT_EQ(progress.Percents.back(), 92);
    EXPECT_EQ(progress.Beeps, 1);
    EXPECT_EQ(Result().Header.cols, 10);
    EXPECT_NE(Result().At(147, 127), NoValue) << "the fourth sample toward the farthest corner";
    EXPECT_EQ(Result().At(146, 126), NoValue) << "the fifth lies at the range";
    EXPECT_EQ(Result().At(148, 127), 95) << "of a radial's samples 300 and 400 m away in this cell the nearer counts";
}

TEST_F(Kvprop, ComputesWhatThePlainModelsComputeWithEveryMethod)
{
    const std::string tasks =
        Task(1) + Task(2, "METHOD=ITU-R 1546") + Task(3, "METHOD=itu-r 370\nPr=10") + Task(4, "METHOD=KVSIGHT");
    ASSERT_EQ(Run("Tasks=4\nMAXRANGE=0", tasks).ExitCode, 0);
    const std::array fast{Result(1), Result(2), Result(3), Result(4)};
    const fs::path plain = InstallPlainCalculator(dir);
    ASSERT_EQ(RunProcess({plain, dir / "task file.dat"}, {plain.parent_path()}).ExitCode, 0);

    for (int task = 1; const FieldResult& result : fast) {
        EXPECT_EQ(result.Header.method, task);
        const FieldResult expected = Result(task++);
        ASSERT_EQ(result.Cells.size(), 300U * 260);
        int different = 0;
        for (std::size_t i = 0; i < result.Cells.size(); ++i) {
            different += result.Cells[i] != expected.Cells.at(i) ? 1 : 0;
            ASSERT_EQ(result.Cells[i] == '\x80', expected.Cells[i] == '\x80');
        }
        EXPECT_LE(different, 300 * 260 / 1000);
    }
}

TEST_F(Kvprop, FillsTheCircleOfItsRangeUpToMissingData)
{
    ASSERT_EQ(Run("", Task(1)).ExitCode, 0);
    const FieldResult result = Result();
    const FieldFileHeader& header = result.Header;
    EXPECT_EQ(FieldText(header.name), "Tower [A]");
    EXPECT_EQ(std::tie(header.x0, header.y0, header.cols, header.rows), std::tuple(50, 30, 200, 200));
    EXPECT_EQ(std::tie(header.x, header.y, header.hb, header.hm, header.prob), std::tuple(615000, 413000, 40, 1.5, 50));

    EXPECT_EQ(result.At(150, 130), NoValue) << "the station's own cell";
    EXPECT_EQ(result.At(150, 135), 90) << "free space, 500 m from 10 W";
    EXPECT_NE(result.At(150, 225), NoValue);
    EXPECT_EQ(result.At(60, 40), NoValue) << "beyond the range";
    EXPECT_NE(result.At(179, 130), NoValue);
    EXPECT_EQ(result.At(200, 130), NoValue) << "behind the hole";
}

TEST_F(Kvprop, TakesTheDefaultsOfAbsentKeys)
{
    // A line that has the key but no "=" gives the default.
    ASSERT_EQ(Run("F", Task(1, "Hm")).ExitCode, 0);
    const FieldResult defaults = Result();
    EXPECT_EQ(defaults.Header.hm, 2.5);
    ASSERT_EQ(Run("F=450", Task(1, "Hm=2.5")).ExitCode, 0);
    EXPECT_EQ(Result().Cells, defaults.Cells);
    ASSERT_EQ(Run("F=400", Task(1, "Hm=2.5")).ExitCode, 0);
    EXPECT_NE(Result().Cells, defaults.Cells);

    // 100 km are a hundred cells of a kilometre.
    MapHeader coarse = TestMapHeader(300, 260);
    coarse.dX = coarse.dY = coarse.resolution = 1000;
    WriteTestMap(dir / "coarse", coarse, [](int, int) { return 100; });
    const fs::path tasks = dir.Write("coarse.dat", "[CONFIG]\nMap=" + (dir / "coarse").string() + "\n" + Task(1));
    ASSERT_EQ(RunProcess({StagedLib("kvprop"), tasks}, {"/"}).ExitCode, 0);
    const FieldFileHeader& window = Result().Header;
    EXPECT_EQ(std::tie(window.x0, window.y0, window.cols, window.rows), std::tuple(0, 0, 200, 200));
}

TEST_F(Kvprop, ComputesEverySampleOfTheStepAndNoFewerThanEach)
{
    ASSERT_EQ(Run("STEP=200", Task(1)).ExitCode, 0);
    const FieldResult everyOther = Result();
    EXPECT_NE(everyOther.At(151, 130), NoValue);
    EXPECT_EQ(everyOther.At(152, 130), NoValue) << "only the second sample of any radial lands here";
    EXPECT_NE(everyOther.At(153, 130), NoValue);
    ASSERT_EQ(Run("", Task(1)).ExitCode, 0);
    const FieldResult each = Result();
    EXPECT_NE(each.At(152, 130), NoValue);
    ASSERT_EQ(Run("STEP=50", Task(1)).ExitCode, 0);
    EXPECT_EQ(Result().Cells, each.Cells);
}

TEST_F(Kvprop, KeepsItsWindowOnTheMap)
{
    ASSERT_EQ(Run("", Task(1, "X=600000\nY=425900")).ExitCode, 0);
    const FieldFileHeader edge = Result().Header;
    EXPECT_EQ(std::tie(edge.x0, edge.y0, edge.cols, edge.rows), std::tuple(0, 159, 200, 101));
    ASSERT_EQ(Run("MAXRANGE=2e8", Task(1)).ExitCode, 0);
    EXPECT_EQ(Result().Cells.size(), 300U * 260);
}

TEST_F(Kvprop, ReadsAFixedTerrainUsageAsThatAreaClass)
{
    WriteTestMap(
        dir / "map", TestMapHeader(300, 260), [](int, int) { return 100; }, [](int, int) { return ClutterUrbanHigh; });
    ASSERT_EQ(Run("Tasks=3", Task(1, "MODEL=0") + Task(2, "MODEL=4") + Task(3, "MODEL=1")).ExitCode, 0);
    EXPECT_EQ(Result(1).Cells, Result(2).Cells);
    EXPECT_GT(Result(3).At(150, 200), Result(2).At(150, 200) + 15);
}

TEST_F(Kvprop, ReadsTheFixedSuburbAndTownAsThoseAreaClasses)
{
    // Only with a high receiver does Hata tell the town from the city.
    std::vector<std::string> results;
    for (const auto& [usage, code] : {std::pair(2, ClutterSuburban), {3, ClutterUrbanLow}, {4, ClutterUrbanHigh}}) {
        WriteTestMap(
            dir / "map", TestMapHeader(300, 260), [](int, int) { return 100; }, [code](int, int) { return code; });
        const std::string fixed = Format("MODEL=%d\nHm=10", usage);
        ASSERT_EQ(Run("Tasks=2", Task(1, "MODEL=0\nHm=10") + Task(2, fixed)).ExitCode, 0);
        EXPECT_EQ(Result(2).Cells, Result(1).Cells) << usage;
        results.push_back(Result(2).Cells);
    }
    EXPECT_NE(results[0], results[1]);
    EXPECT_NE(results[1], results[2]);
}

TEST_F(Kvprop, TakesAReceiverOnTheGroundForTheLineOfSightAlone)
{
    ASSERT_EQ(Run("MAXRANGE=0.5", Task(1, "METHOD=KVSIGHT\nHm=0")).ExitCode, 0);
    EXPECT_EQ(Result().At(151, 130), 100);
}

TEST_F(Kvprop, ReportsBadInputAndLeavesTheOldResult)
{
    const std::array<const char*, 3> cases[] = {
        {"Map=", "", "Map not defined"},
        {"Map=nowhere", "", "Map file not found !"},
        {"F=0", "", "Invalid input data"},
        {"MAXRANGE=0.01", "", "Base station placed outside map boundries"},
        {"", "X=1e30", "Base station placed outside map boundries"},
        {"", "X=618500", "Base station placed outside map boundries"},
        {"", "Name=", "Invalid input data"},
        {"", "Hb=nan", "Invalid input data"},
        {"", "Hm=0", "Invalid input data"},
        {"", "Pr=20", "Invalid probability value"},
        {"", "METHOD=guess", "Unsupported prediction method selected"},
        {"", "O=/no/such/folder/1.kvo", "Invalid output file name"},
    };
    dir.Write(Output(1), "old");
    for (const auto& [config, lines, message] : cases) {
        const ProcessResult run = Run(config, Task(1, lines));
        EXPECT_EQ(run.ExitCode, 1) << config << lines;
        EXPECT_THAT(run.Errors, HasSubstr(std::string("Propagation Analysis: ") + message));
        EXPECT_EQ(ReadFile(Output(1)), "old");
    }
    EXPECT_THAT(RunProcess({StagedLib("kvprop")}).Errors, HasSubstr("Input file name not specified"));
}

TEST_F(Kvprop, RefusesAModelThatIsNotUsable)
{
    const fs::path program = InstallPlainCalculator(dir);
    fs::remove(dir / "plain/e1546.bin");
    fs::copy_file(StagedLib("kvp1546.so"), dir / "plain/kvp1546.so");
    dir.Write(Output(1), "old");
    for (const auto& [library, message] : {std::pair("missing.so", "Unsupported prediction method"),
                                           {"libkvmaps.so", "Unsupported prediction method"},
                                           {"kvp1546.dll", "curves are missing"}}) {
        dir.Write("plain/kvprop.par", Format("[kvhata]\nId=1\nDll=%s\n", library));
        EXPECT_THAT(RunProcess({program, WriteTasks("", Task(1))}, {"/"}).Errors, HasSubstr(message));
        EXPECT_EQ(ReadFile(Output(1)), "old");
    }
}

TEST_F(Kvprop, ReportsAResultThatCannotBeWrittenAndLeavesItEmpty)
{
    dir.Write(Output(1), "old");
    const FileSizeLimit limit(4000);
    const ProcessResult run = Run("Tasks=2", Task(1) + Task(2));
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_THAT(run.Errors, AllOf(HasSubstr("[1].kvo"), HasSubstr("too large")));
    EXPECT_EQ(ReadFile(Output(1)), "");
    EXPECT_FALSE(FileExists(Output(2)));
    EXPECT_THAT(ListFiles(dir.Path(), ".tmp"), testing::IsEmpty());
}

TEST_F(Kvprop, WritesResultsNamedInOtherCapitalsAndTakesAwayWhatKilledWritesLeft)
{
    const fs::path old = dir.Write("Old.kvo", "old");
    std::vector<fs::path> leftovers = LeftoversOfAKilledWrite(old);
    std::ranges::copy(LeftoversOfAKilledWrite(Output(2)), std::back_inserter(leftovers));
    ASSERT_EQ(leftovers.size(), 2U);
    const std::string tasks = Task(1, "O=" + (dir / "OLD.KVO").string()) + Task(2) +
                              Task(3, "O=" + (dir / "new.kvo").string()) +
                              Task(4, "O=" + (dir / "NEW.KVO").string() + "\nHb=60");

    const ProcessResult run = Run("Tasks=4", tasks);
    EXPECT_EQ(run.ExitCode, 0) << run.Errors;
    EXPECT_THAT(ListFiles(dir.Path(), ".kvo"), testing::ElementsAre(old, Output(2), dir / "new.kvo"));
    EXPECT_THAT(ListFiles(dir.Path(), ".tmp"), testing::IsEmpty());
    EXPECT_EQ(ReadFieldResult(old).Header.cols, 200);
    EXPECT_EQ(ReadFieldResult(dir / "new.kvo").Header.hb, 60);
}

TEST_F(Kvprop, WritesAWholeResultWhileAnotherRunWritesTheSameFile)
{
    // The other run, with a larger window, starts after this one has emptied the file and ends before it.
    struct OtherRunMidway : RecordedProgress {
        bool CheckCancel() override
        {
            if (!OtherTasks.empty())
                Other = RunProcess({StagedLib("kvprop"), std::exchange(OtherTasks, {})}, {"/"});
            return false;
        }
        fs::path OtherTasks;
        ProcessResult Other;
    } progress;
    progress.OtherTasks = WriteTasks("MAXRANGE=10", Task(1));
    fs::rename(progress.OtherTasks, dir / "other.dat");
    progress.OtherTasks = dir / "other.dat";
    const fs::path tasks = WriteTasks("MAXRANGE=5", Task(1));

    EXPECT_EQ(PropagationMain(tasks.native(), StagedLib("kvprop.par"), progress), ExitCompleted);
    EXPECT_EQ(progress.Other.ExitCode, 0) << progress.Other.Errors;
    const std::string together = ReadFile(Output(1)).value();
    EXPECT_EQ(Result().Header.cols, 100);

    EXPECT_EQ(Run("MAXRANGE=5", Task(1)).ExitCode, 0);
    EXPECT_EQ(together, ReadFile(Output(1)));
}

TEST_F(Kvprop, StopsInTheSecondOfThreeTasksOnAnInterrupt)
{
    // The plain line-of-sight model takes seconds over this map, which leaves time for the signal.
    WriteTestMap(dir / "map", TestMapHeader(1200, 1200),
                 [](int col, int row) { return col == 10 || row == 10 ? TestNoData : 100; });
    const std::string tasks = Task(1, "X=600500\nY=400500") + Task(2, "METHOD=KVSIGHT") + Task(3);
    Process calculator({InstallPlainCalculator(dir), WriteTasks("Tasks=3\nMAXRANGE=0", tasks)});
    ASSERT_TRUE(WaitUntil([&] { return FileExists(Output(2)); }));
    calculator.Signal(SIGINT);

    EXPECT_EQ(calculator.Wait().ExitCode, 2);
    EXPECT_NE(Result(1).At(2, 2), NoValue);
    EXPECT_EQ(Result(2).At(100, 130), NoValue);
    EXPECT_FALSE(FileExists(Output(3)));
}

TEST_F(Kvprop, WritesNothingOfTheRadialWhosePollCancels)
{
    struct CancelledAtOnce : RecordedProgress {
        bool CheckCancel() override { return true; }
    } progress;
    const fs::path tasks = WriteTasks("Tasks=2", Task(1) + Task(2));
    EXPECT_EQ(PropagationMain(tasks.native(), StagedLib("kvprop.par"), progress), ExitCancelled);
    EXPECT_EQ(progress.Statuses.back(), "Updating output file...");
    EXPECT_EQ(progress.Beeps, 0);
    const FieldResult result = Result();
    EXPECT_EQ(result.Cells, std::string(result.Cells.size(), '\x80'));
    EXPECT_FALSE(FileExists(Output(2)));
}

TEST_F(Kvprop, AnswersForASinglePath)
{
    ProcessResult run;
    const auto answer = [&](int mode, const std::string& data) {
        run = Run(Format("Profile=%d\nF=450", mode),
                  "[Data]\n" + data + "\nStep=25\nH1=30\nH2=10\nMETHOD=kvhata\nprofile=\n123.5\n100\n");
        return ReadFile(dir / "task file.dat").value();
    };
    // Egli over 1 km: 40 dBm - (85.9 - 20 log 300 + 20 log 450) dB + 130.28 dB = 80.86 dB(uV/m).
    EXPECT_EQ(answer(1, "Points=40"), "[Resp]\nField=80\n\n");
    EXPECT_EQ(answer(1, "Points=41"), "[Resp]\nField=84\n\n");
    // Below 10 m: 40 dBm - (76.3 - 20 log 30 - 10 log 3.46 + 20 log 450) dB + 130.28 dB = 75.85 dB(uV/m).
    EXPECT_EQ(answer(1, "Points=40\nH2=3.46"), "[Resp]\nField=75\n\n");
    EXPECT_EQ(answer(1, "Points=40\nH1=1e-6\nH2=1e-6"), "[Resp]\nField=-127\n\n") << "-139.09 is raised";
    EXPECT_EQ(answer(2, "Points=3"), "3\n25\n123.5\t0\t127\n100\t0\t117\n0\t0\t111\n");
    for (const char* refused : {"Points=0", "Points=2000000000", "Points=3\nStep=40000", "Points=3\nH1=0"}) {
        EXPECT_THAT(answer(1, refused), HasSubstr("[Data]")) << refused;
        EXPECT_THAT(run.Errors, HasSubstr("Invalid input data")) << refused;
    }
    for (const int mode : {3, -1}) {
        EXPECT_THAT(answer(mode, "Points=3"), HasSubstr("[Data]")) << mode;
        EXPECT_THAT(run.Errors, HasSubstr("Invalid input data")) << mode;
    }
}

TEST_F(Kvprop, TakesItsArgumentsAsOnePath)
{
    const std::string path = WriteTasks("", Task(1));
    std::vector<std::string> arguments{StagedLib("kvprop")};
    for (const std::string_view word : Tokenize(path, " "))
        arguments.emplace_back(word);
    EXPECT_EQ(RunProcess(arguments, {.Environment = {{"QT_QPA_PLATFORM", "offscreen"}}}).ExitCode, 0);
    EXPECT_EQ(Result().Header.cols, 200);
}

TEST(CalculatorDialect, MatchesKeysByPrefixInTheLastSectionThatHasThem)
{
    const TempDir dir;
    const std::string longValue(5000, 'x');
    const TConfig file(
        dir.Write("a.dat", "Early=1\n[A]\r\nFreq=1\r\nF=2\nHb =  30\nBare\nText=  two  \nTab= \t3\n[broken\nLost=1\n"
                           "x [a] y\nHb=40.5\nLong=" +
                               longValue));
    EXPECT_EQ(file.GetFloat("a", "f", 0), 1);
    EXPECT_EQ(file.GetInt("A", "Hb", 0), 40);
    EXPECT_EQ(file.GetString("A", "Text"), "two  ");
    EXPECT_EQ(file.GetString("A", "Tab"), "\t3");
    EXPECT_EQ(file.GetString("A", "Long"), longValue);
    for (const char* key : {"Early", "Bare", "Lost"})
        EXPECT_EQ(file.GetInt("A", key, 7), 7) << key;
}

TEST(CalculatorDialect, AnswersFromTheLastSectionOfItsNameInAnyCase)
{
    const TempDir dir;
    const std::string windows = Utf8ToCp1250("[ŁÓDŹ]\nHb=1\n[TASK1]\nHb=2\n[łódź]\nHm=3\n").value();
    std::string text = "[TASK1]\nHb=10\nHm=11\n[TASK10]\nHb=12\n" + windows;
    for (int task = 2; task <= 200; ++task)
        text += Format("[TASK%d]\nHb=%d\n", task, 100 + task);
    text += "[task1]\nHm=13\nHb=14\n[Task1]\nHmx=15\n[TASK1 ]\nHb=16\n";
    const TConfig file(dir.Write("a.dat", text));
    EXPECT_EQ(file.GetInt("TASK1", "Hb", 0), 14);
    EXPECT_EQ(file.GetInt("tAsK1", "Hm", 0), 15);
    EXPECT_EQ(file.GetInt("TASK10", "Hb", 0), 110);
    EXPECT_EQ(file.GetInt("TASK200", "Hb", 0), 300);
    EXPECT_EQ(file.GetInt(Utf8ToCp1250("Łódź").value(), "Hb", 0), 1);
    EXPECT_EQ(file.GetInt(Utf8ToCp1250("łÓDŹ").value(), "Hm", 0), 3);
    EXPECT_EQ(file.GetInt("Łódź", "Hb", 7), 7) << "UTF-8 is another name";
    EXPECT_EQ(file.GetInt("TASK", "Hb", 7), 7);
}

TEST(MethodParameters, TakeANameOfAtMostElevenCharacters)
{
    const TempDir dir;
    const fs::path file = dir.Write("kvprop.par", "[Eleven char]\nId=5\nDll=a.so\n[Twelve chars]\nId=6\nDll=b.so\n");
    EXPECT_EQ(ReadMethodParameters(file, "eleven CHAR").Id, 5);
    EXPECT_EQ(ReadMethodParameters(file, "eleven CHAR").Options, DefaultModelOptions);
    EXPECT_EQ(ReadMethodParameters(file, "eleven CHAR").Dll, dir / "a.so") << "beside the parameter file";
    EXPECT_THAT([&] { ReadMethodParameters(file, "Twelve chars"); },
                testing::ThrowsMessage<Error>(HasSubstr("Unsupported prediction method selected")));
}

} // namespace
} // namespace kv::test
