#include "korvane/core/environ/model_loading.h"

namespace kv {

std::optional<ModelPlugin> LoadModelPlugin(const Environment& env, std::string_view method)
{
    const fs::path path = PluginPath(env, GetModelLib(env, method));
    if (path.empty())
        return std::nullopt;
    SetCurrentFolder(path.parent_path());
    return ModelPlugin::Load(path);
}

bool IsValidModelLibrary(const fs::path& path)
{
    return ModelPlugin::Load(path).has_value();
}

} // namespace kv
