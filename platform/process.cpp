#include "platform/process.h"

#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv {
namespace {

// A signal handler can reach nothing but a global.
std::atomic<bool> Interrupted = false;

/// Runs in a child that ends at once, so that the program, its grandchild, is the system's to reap. The exit code
/// says whether the program started.
[[noreturn]] void StartOrphan(char* const* argv)
{
    // Unlike execvp, this does not hand a file of unknown format to the shell.
    pid_t grandchild = 0;
    _exit(posix_spawnp(&grandchild, argv[0], nullptr, nullptr, argv, environ) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> arguments;
    bool quoted = false;
    bool inArgument = false;
    for (const char c : commandLine) {
        if (!quoted && (c == ' ' || c == '\t')) {
            inArgument = false;
            continue;
        }
        if (!inArgument)
            arguments.emplace_back();
        inArgument = true;
        if (c == '"')
            quoted = !quoted;
        else
            arguments.back() += c;
    }
    return arguments;
}

bool StartProcess(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return false;
    std::vector<std::string> words = arguments;
    if (const fs::path program = PathFromText(words[0]); program.has_parent_path())
        words[0] = ResolvePath(program);
    std::vector<char*> argv(words.size() + 1);
    std::ranges::transform(words, argv.begin(), [](std::string& word) { return word.data(); });

    const pid_t child = fork();
    if (child == 0)
        StartOrphan(argv.data());
    int status = 0;
    return child > 0 && TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child && status == 0;
}

bool HasDisplay()
{
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    });
}

bool StandardErrorIsTerminal()
{
    return isatty(STDERR_FILENO) != 0;
}

void CatchInterrupt()
{
    struct sigaction action {};
    action.sa_handler = [](int /*signal*/) { Interrupted = true; };
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

bool WasInterrupted()
{
    return Interrupted;
}

void SurviveFileSizeLimit()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

int MillisecondsSinceLocalMidnight()
{
    std::timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const int seconds = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
    return seconds * 1000 + static_cast<int>(now.tv_nsec / 1'000'000);
}

} // namespace kv
