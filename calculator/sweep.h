#pragma once

#include "calculator/bound_model.h"
#include "calculator/progress.h"

namespace kv {

/// Computes and writes the result of every task in turn. False after a cancel, which leaves the current task's file
/// with what was computed. Throws Error.
bool RunCoverage(const TConfig& file, const TaskFile& config, BoundModel& model, Progress& progress);

} // namespace kv
