#include "coordplug/coordinate_plugin.h"

namespace kv {

std::optional<CoordinatePlugin> CoordinatePlugin::Load(const fs::path& path)
{
    std::optional<SharedLibrary> library = SharedLibrary::Load(path);
    if (!library)
        return std::nullopt;

    CoordinatePlugin plugin{std::move(*library)};
    const auto bind = [&](const char* name, auto& function) { return plugin.Library.Bind(name, function); };
    if (bind("Orthodrome", plugin.Orthodrome) && bind("ConvertTo", plugin.ConvertTo) &&
        bind("ConvertFrom", plugin.ConvertFrom) && bind("MakeText", plugin.MakeText) &&
        bind("ExtractData", plugin.ExtractData) && bind("ValidateInput", plugin.ValidateInput) &&
        bind("GetValidChars", plugin.GetValidChars) && bind("GetSysName", plugin.GetSysName))
        return plugin;
    return std::nullopt;
}

} // namespace kv
