#include "korvane/core/project/project.h"
#include "platform/files.h"
#include "tests/fuzz/sandbox.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

using Clock = std::chrono::steady_clock;

/// Two states of one project file, of different lengths.
struct KilledSave : testing::Test {
    KilledSave()
    {
        Old.FileName = New.FileName = Box.Dir / "plan.kvp";
        Old.Name = "Old";
        New.Name = "New";
        for (int number = 0; number < 20; ++number) {
            Old.Bases.push_back(std::make_unique<TBaseStation>(TBaseStation{.Name = std::string(100, 'o')}));
            New.Bases.push_back(std::make_unique<TBaseStation>(TBaseStation{.Name = std::string(200, 'n')}));
        }
    }

    static std::string SavedText(const TProject& project)
    {
        project.Save();
        return ReadFile(project.FileName).value();
    }

    [[noreturn]] void SaveUntilKilled(pid_t parent) const noexcept
    {
        raise(SIGSTOP);
        while (getppid() == parent) {
            New.Save();
            Old.Save();
        }
        _exit(EXIT_FAILURE);
    }

    void KillWhileSaving(Clock::duration delay) const
    {
        const pid_t parent = getpid();
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0)
            SaveUntilKilled(parent);

        // The delay counts from the moment at which the child is ready.
        int status = 0;
        waitpid(child, &status, WUNTRACED);
        kill(child, SIGCONT);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    Sandbox Box;
    StoredSettings Settings;
    TProject Old{Box.Env, Settings};
    TProject New{Box.Env, Settings};
};

TEST_F(KilledSave, LeavesTheOldOrTheNewProjectWhole)
{
    constexpr int Kills = 400;
    const std::string newText = SavedText(New);
    const std::string oldText = SavedText(Old);

    std::mt19937 random(1);
    int longestMicroseconds = 8000;
    int newOnes = 0;
    for (int round = 0; round < Kills; ++round) {
        // On a slow machine the delays grow until they span a whole save.
        if (newOnes == 0)
            longestMicroseconds = std::min(longestMicroseconds * 21 / 20, 1'000'000);
        ASSERT_NO_FATAL_FAILURE(KillWhileSaving(std::chrono::microseconds(random() % longestMicroseconds)));
        for (const char* name : {"plan.kvp", "plan.kvp.bak"}) {
            const std::optional<std::string> text = ReadFile(Box.Dir / name);
            ASSERT_TRUE(text == oldText || text == newText) << name << " in round " << round;
        }
        newOnes += ReadFile(New.FileName) == newText ? 1 : 0;
    }
    EXPECT_GT(newOnes, 0) << "No child lived to save.";

    // The next save takes away the temporaries of the killed ones.
    New.Save();
    for (const fs::directory_entry& entry : fs::directory_iterator(Box.Dir.Path()))
        EXPECT_FALSE(entry.path().filename().native().starts_with(".")) << entry.path();
}

} // namespace
} // namespace kv::test
