#pragma once

#include "models/model_exports.h"
#include "platform/shared_library.h"

#include <optional>
#include <string_view>

namespace kv {

/// The method whose results are Fresnel clearances in percent rather than field strengths.
constexpr std::string_view LineOfSightMethod = "KVSIGHT";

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
