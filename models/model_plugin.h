#pragma once

#include "models/model_exports.h"
#include "platform/shared_library.h"

#include <optional>

namespace kv {

/// A loaded propagation-model plug-in, as its callers see it.
struct ModelPlugin {
    /// Nothing when the library does not load or lacks one of the seven exports.
    static std::optional<ModelPlugin> Load(const fs::path& path);

    SharedLibrary Library;
    decltype(&::GetFrequencyRange) GetFrequencyRange = nullptr;
    decltype(&::SetGlobalData) SetGlobalData = nullptr;
    decltype(&::SetTxRx) SetTxRx = nullptr;
    decltype(&::SetProfile) SetProfile = nullptr;
    decltype(&::CalcPt) CalcPt = nullptr;
    decltype(&::CalcProfile) CalcProfile = nullptr;
    decltype(&::Cleanup) Cleanup = nullptr;
};

} // namespace kv
