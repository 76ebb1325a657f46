#pragma once

#include "korvane/core/environ/environment.h"
#include "models/model_plugin.h"

#include <optional>
#include <string_view>

namespace kv {

/// Loads the plug-in that the model registry names for a method. Its folder becomes the current directory, and stays
/// so, because a plug-in looks for its data files there.
std::optional<ModelPlugin> LoadModelPlugin(const Environment& env, std::string_view method);

/// Whether the library loads and has the seven exports of a model.
bool IsValidModelLibrary(const fs::path& path);

} // namespace kv
