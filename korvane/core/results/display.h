#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"
#include "korvane/core/results/palettes.h"
#include "korvane/core/results/result_reader.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

// What the map shows in each view mode.
namespace kv {

/// The raster of a result display for the current receiver class, from the stations at these positions in the project,
/// under one progress that steps for each. Nothing when there is no class or no result to read. Throws what
/// ReadFieldResult throws.
std::optional<Raster> BuildResultRaster(const Context& context, TViewMode mode, std::span<const int> bases,
                                        UserInterface& ui);

/// Where `levels` exceed `bestLevels`, raises those and gives the cell of `servers` to the station, or to NoServer
/// when the level is below `minLevel`. Cells outside the window of `levels` stay as they are.
void MergeBestServer(Raster& servers, Raster& bestLevels, const ResultWindow& levels, int baseIndex, int minLevel);

/// Sets ClassLimits for ViewMode from the current receiver class and the project's thresholds.
void UpdateClassLimits(Workspace& work);

/// The colour of every value that a cell of DisplayRaster can have, indexed by the cell as an unsigned byte.
std::array<RgbColour, 256> CellColours(const Environment& env, const Workspace& work);

struct LegendSettings {
    int LegendClassCount = 0;
    std::span<const RgbColour> LegendPalette;
    std::string_view LegendUnit;
};

/// For ViewMode; no classes while nothing is shown.
LegendSettings LegendOf(const Environment& env, const Workspace& work);

} // namespace kv
