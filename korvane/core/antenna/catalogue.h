#pragma once

#include "platform/paths.h"

#include <string>
#include <string_view>
#include <vector>

// The .ant files of the antenna folder, which users know by their descriptions.
namespace kv {

/// The descriptions of all files that load.
std::vector<std::string> FillAntennaList(const fs::path& antennaDir);

/// "Unassigned" when the file does not load.
std::string GetAntennaDescription(const fs::path& path);

/// The name, without folder, of the first file with that description; empty when there is none.
fs::path FindAntennaFileByDescription(const fs::path& antennaDir, std::string_view description);

} // namespace kv
