#pragma once

#include "calculator/bound_model.h"

namespace kv {

/// Computes the profile that the task file holds and replaces that file by the answer. Throws Error, and the task file
/// then stands.
void RunSinglePath(const fs::path& taskFile, const TaskFile& config, BoundModel& model);

} // namespace kv
