#pragma once

#include "korvane/core/common/geometry.h"
#include "korvane/core/environ/environment.h"
#include "platform/code_page.h"
#include "tools/demo/country.h"

namespace kv::demo {

constexpr std::string_view OmniFile = "Omni.ant";
constexpr std::string_view PanelFile = "Panel.ant";
constexpr std::string_view YagiFile = "Yagi.ant";

/// The position in the 1965 grid, around whose central point the map lies.
inline MapPoint GridPosition(Spot spot)
{
    return {static_cast<float>(590'000 + 1000 * spot.x), static_cast<float>(420'000 + 1000 * spot.y)};
}

/// A name of the sources, which are UTF-8, as files hold it.
inline std::string FileText(std::string_view name)
{
    return Utf8ToCp1250(name).value();
}

/// Writes the grids and object files that Demo.map lists.
void WriteMapFiles(const Country& country, const fs::path& mapDir);

void WriteAntennas(const fs::path& antennaDir);

/// Writes Demo.kvp and its user objects. The map must be there, and the plug-in of its grid.
void WriteProject(const Country& country, const Environment& env);

} // namespace kv::demo
