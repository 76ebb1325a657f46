#include "tests/support/test_process.h"

#include "platform/error.h"
#include "tests/support/test_files.h"

#include <algorithm>
#include <csignal>
#include <list>
#include <thread>

#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kv::test {
namespace {

constexpr int SignalExitBase = 128;
constexpr std::chrono::milliseconds PollInterval{2};

/// A file rather than a pipe, so that a talkative program never waits for its reader.
FileDescriptor NewCapture()
{
    return FileDescriptor(memfd_create("capture", MFD_CLOEXEC));
}

std::string Captured(const FileDescriptor& capture)
{
    return ReadFile("/proc/self/fd/" + std::to_string(capture.Get())).value();
}

std::list<EnvironmentVariable> ApplyEnvironment(const ProcessOptions& options)
{
    auto changes = options.Environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        changes.try_emplace(name);
    std::list<EnvironmentVariable> variables;
    for (const auto& [name, value] : changes)
        variables.emplace_back(name, value);
    return variables;
}

} // namespace

Process::Process(std::vector<std::string> arguments, const ProcessOptions& options)
    : output_(NewCapture()), errors_(NewCapture())
{
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
    const auto environment = ApplyEnvironment(options);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output_.Get(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors_.Get(), STDERR_FILENO);
    if (!options.Folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.Folder.c_str());

    // The program must deal with signals itself, whichever of them the test ignores.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawnp(&id_, arguments.at(0).c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw Error("Cannot start " + arguments[0] + ": " + std::generic_category().message(error));
}

Process::~Process()
{
    if (!IsRunning())
        return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool Process::IsRunning()
{
    int status = 0;
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : SignalExitBase + WTERMSIG(status);
    return !exitCode_;
}

void Process::Signal(int signal)
{
    if (IsRunning())
        kill(id_, signal);
}

ProcessResult Process::Wait(std::chrono::milliseconds patience)
{
    if (!WaitUntil([this] { return !IsRunning(); }, patience))
        throw Error("The program has not ended. It said: " + Captured(errors_));
    return {*exitCode_, Captured(output_), Captured(errors_)};
}

ProcessResult RunProcess(std::vector<std::string> arguments, const ProcessOptions& options)
{
    return Process(std::move(arguments), options).Wait();
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return true;
}

} // namespace kv::test
