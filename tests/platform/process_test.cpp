#include "platform/process.h"
#include "tests/support/test_files.h"
#include "tests/support/test_process.h"

#include <gmock/gmock.h>

#include <csignal>

#include <sys/wait.h>

namespace kv::test {
namespace {

TEST(CommandLine, KnowsOnlyBlanksAndQuotes)
{
    EXPECT_THAT(SplitCommandLine(" \"my tool\"\t-x=\"a b\"c \"\" $HOME;ls C:\\x "),
                testing::ElementsAre("my tool", "-x=a bc", "", "$HOME;ls", "C:\\x"));
}

TEST(StartProcess, PassesArgumentsUntouchedAndLeavesNoChild)
{
    const TempDir dir;
    fs::permissions(dir.Write("Tool", "#!/bin/sh\n: > \"$1\"\n"), fs::perms::owner_all);
    const fs::path first = dir / "$HOME; *";
    const fs::path second = dir / "by search path";
    ASSERT_TRUE(StartProcess({dir.Path().string() + "\\TOOL", first}));
    ASSERT_TRUE(StartProcess({"touch", second}));
    EXPECT_TRUE(WaitUntil([&] { return fs::exists(first) && fs::exists(second); }));
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(StartProcess, ReportsWhatCannotStart)
{
    const TempDir dir;
    EXPECT_FALSE(StartProcess({}));
    EXPECT_FALSE(StartProcess({dir / "missing"}));
    EXPECT_FALSE(StartProcess({dir.Write("not executable", "#!/bin/sh\n")}));
}

TEST(StartProcess, HandsNoDataFileToAShell)
{
    const TempDir dir;
    const fs::path notes = dir.Write("notes.txt", "exit\n");
    fs::permissions(notes, fs::perms::owner_all);
    EXPECT_FALSE(StartProcess({notes}));
}

TEST(Interrupt, IsNotedInsteadOfEndingTheProcess)
{
    CatchInterrupt();
    EXPECT_FALSE(WasInterrupted());
    std::raise(SIGINT);
    EXPECT_TRUE(WasInterrupted());
}

} // namespace
} // namespace kv::test
