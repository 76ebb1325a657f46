#pragma once

#include "calculator/config.h"

#include <string>
#include <vector>

// What the calculator reads from a task file. The readers throw Error for what cannot be computed with.
namespace kv {

enum class RunMode { Coverage, EndOfPath, WholePath };

struct TaskFile {
    fs::path Map; ///< Without an extension.
    float FrequencyHz = 0;
    float Step = 0;    ///< Metres between computed samples; 0 for the map's grid spacing.
    float RangeKm = 0; ///< 0 or less for the whole map.
    int TaskCount = 0;
    RunMode Mode = RunMode::Coverage;
};

/// What a model is told about the two ends of its paths.
struct LinkSettings {
    std::string Method;
    float TxHeight = 0;
    float RxHeight = 0;
    int Polarisation = 1;
    int TimePercentage = 50;
};

/// One base station and one receiver class.
struct PropagationTask {
    std::string Name;
    fs::path ResultFile;
    float X = 0;
    float Y = 0;
    int TerrainUsage = 0; ///< 0 for the map's clutter.
    LinkSettings Link;
};

/// One given profile.
struct ProfileTask {
    int Step = 0; ///< Metres.
    std::vector<float> Heights;
    int Code = 0; ///< The clutter code word of every point.
    LinkSettings Link;
};

TaskFile ReadTaskConfig(const TConfig& file);
PropagationTask ReadTaskSection(const TConfig& file, int number);
ProfileTask ReadProfileTask(const fs::path& path);

/// Throws Error with "Invalid input data" unless the condition holds.
void RequireValidInput(bool condition);

} // namespace kv
