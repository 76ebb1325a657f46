#pragma once

#include "coordplug/coord_exports.h"
#include "platform/shared_library.h"

#include <optional>

namespace kv {

/// A loaded coordinate plug-in, as its callers see it.
struct CoordinatePlugin {
    /// Nothing when the library does not load or lacks one of the eight exports.
    static std::optional<CoordinatePlugin> Load(const fs::path& path);

    SharedLibrary Library;
    decltype(&::Orthodrome) Orthodrome = nullptr;
    decltype(&::ConvertTo) ConvertTo = nullptr;
    decltype(&::ConvertFrom) ConvertFrom = nullptr;
    decltype(&::MakeText) MakeText = nullptr;
    decltype(&::ExtractData) ExtractData = nullptr;
    decltype(&::ValidateInput) ValidateInput = nullptr;
    decltype(&::GetValidChars) GetValidChars = nullptr;
    decltype(&::GetSysName) GetSysName = nullptr;
};

} // namespace kv
