#pragma once

#include "platform/paths.h"

#include <vector>

namespace kv {

/// The terrain along a path, from the transmitter outward. It is what a profile file (.prf) holds.
struct Terrain {
    float Step = 0;             ///< Metres between samples.
    std::vector<float> Heights; ///< Metres above sea level.
    std::vector<int> Classes;   ///< As many clutter codes, or none.
};

/// Throws Error when the file does not open or is no profile.
Terrain LoadProfileFile(const fs::path& path);

/// Throws Error.
void SaveProfileFile(const fs::path& path, const Terrain& terrain);

} // namespace kv
