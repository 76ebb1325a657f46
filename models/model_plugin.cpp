#include "models/model_plugin.h"

namespace kv {

std::optional<ModelPlugin> ModelPlugin::Load(const fs::path& path)
{
    std::optional<SharedLibrary> library = SharedLibrary::Load(path);
    if (!library)
        return std::nullopt;

    ModelPlugin plugin{std::move(*library)};
    const auto bind = [&](const char* name, auto& function) { return plugin.Library.Bind(name, function); };
    if (bind("GetFrequencyRange", plugin.GetFrequencyRange) && bind("SetGlobalData", plugin.SetGlobalData) &&
        bind("SetTxRx", plugin.SetTxRx) && bind("SetProfile", plugin.SetProfile) && bind("CalcPt", plugin.CalcPt) &&
        bind("CalcProfile", plugin.CalcProfile) && bind("Cleanup", plugin.Cleanup))
        return plugin;
    return std::nullopt;
}

} // namespace kv
