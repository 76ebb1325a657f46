#include "calculator/propagation_main.h"

#include "calculator/single_path.h"
#include "calculator/sweep.h"
#include "platform/error.h"

#include <new>

namespace kv {
namespace {

ExitCode Run(const fs::path& taskFile, const fs::path& parameterFile, Progress& progress)
{
    if (taskFile.empty())
        throw Error("Input file name not specified");
    const TConfig file(taskFile);
    const TaskFile config = ReadTaskConfig(file);
    BoundModel model(parameterFile);
    if (config.Mode == RunMode::Coverage)
        return RunCoverage(file, config, model, progress) ? ExitCompleted : ExitCancelled;
    RunSinglePath(taskFile, config, model);
    return ExitCompleted;
}

} // namespace

ExitCode PropagationMain(std::string_view commandTail, const fs::path& parameterFile, Progress& progress)
{
    try {
        return Run(PathFromText(commandTail), parameterFile, progress);
    } catch (const std::bad_alloc&) {
        progress.ShowErrorBox("Not enough memory");
    } catch (const std::exception& error) {
        progress.ShowErrorBox(error.what());
    }
    return ExitFailed;
}

} // namespace kv
