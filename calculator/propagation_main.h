#pragma once

#include "calculator/progress.h"
#include "platform/paths.h"

namespace kv {

enum ExitCode : int { ExitCompleted = 0, ExitFailed = 1, ExitCancelled = 2 };

/// Runs the task file that the command tail names, with the methods of the parameter file, and reports any error.
ExitCode PropagationMain(std::string_view commandTail, const fs::path& parameterFile, Progress& progress);

} // namespace kv
