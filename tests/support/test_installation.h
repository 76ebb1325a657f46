#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"
#include "tests/support/test_files.h"

#include <string>
#include <vector>

namespace kv::test {

/// Stands in for the windows and notes what the core asks of them.
struct RecordingInterface : UserInterface {
    void RebuildResults() override { ++Rebuilds; }
    void UpdateThresholds() override { ++ThresholdUpdates; }
    void FillBases() override { ++Refills; }
    void BeginProgress(std::string_view info, int steps) override
    {
        InProgress = true;
        Progress.push_back("begin " + std::to_string(steps) + " " + std::string(info));
    }
    void SetProgressInfo(std::string_view info) override { Progress.emplace_back(info); }
    void StepProgress() override { Progress.emplace_back("step"); }
    void EndProgress() noexcept override { InProgress = false; }
    void ShowMessage(MessageKind /*kind*/, std::string_view text) override { Messages.emplace_back(text); }

    int Rebuilds = 0;
    int ThresholdUpdates = 0;
    int Refills = 0;
    bool InProgress = false;
    std::vector<std::string> Progress; ///< "begin", the number of steps and the text; each later text; "step".
    std::vector<std::string> Messages;
};

/// A private copy of the stage's settings, registries and demo, with the stage's own Lib, and the state of a program
/// that runs in it. The map and model registries are loaded; no project is open.
struct TestInstallation {
    TestInstallation();

    /// Opens Projects/Demo.kvp and its map, and clamps the print area. Nothing is shown yet.
    TProject& OpenDemo();

    /// Starts the real calculator for the open project and waits until every chosen result is valid. Throws otherwise.
    void Calculate(const CalculationChoice& choice);

    Context State() { return {Env, Map, Work}; }

    TempDir Dir;
    Environment Env;
    LoadedMap Map;
    Workspace Work;
    RecordingInterface Ui;
};

} // namespace kv::test
