#pragma once

#include "platform/files.h"

#include <cmath>
#include <limits>

// What the readers of both project formats do with the values they find.
namespace kv {

/// 0 for what is no finite float, as for text that is no number at all.
inline float FiniteFloat(double value)
{
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0;
}

/// A relative path means the map beside the project, when there is one: the current directory is wherever the last
/// model plug-in left it.
inline fs::path LocateMap(const fs::path& map, const fs::path& projectDir)
{
    return !map.empty() && FileExists(projectDir / map) ? projectDir / map : map;
}

} // namespace kv
