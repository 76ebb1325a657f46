#pragma once

#include "platform/files.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kv::test {

constexpr std::chrono::seconds DefaultPatience{120};

struct ProcessOptions {
    /// The current directory; empty for that of the test.
    fs::path Folder;

    /// Changes to the test's environment; nothing unsets a variable. The program has no display unless it is given
    /// one here, such as QT_QPA_PLATFORM=offscreen.
    std::map<std::string, std::optional<std::string>> Environment;
};

struct ProcessResult {
    int ExitCode = 0; ///< 128 and the signal's number when a signal ended the program.
    std::string Output;
    std::string Errors;
};

/// A running program. It is killed with this object unless it has ended.
class Process {
public:
    /// `arguments[0]` is a path, or a name on PATH. Throws when the program cannot be started.
    explicit Process(std::vector<std::string> arguments, const ProcessOptions& options = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool IsRunning();
    void Signal(int signal);

    /// Throws when the program has not ended in time.
    ProcessResult Wait(std::chrono::milliseconds patience = DefaultPatience);

private:
    FileDescriptor output_;
    FileDescriptor errors_;
    int id_ = 0;
    std::optional<int> exitCode_;
};

/// Runs a program to its end.
ProcessResult RunProcess(std::vector<std::string> arguments, const ProcessOptions& options = {});

/// Polls the condition. False when it has not come true in time.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience = DefaultPatience);

} // namespace kv::test
