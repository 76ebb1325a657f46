#pragma once

#include "korvane/core/maps/loaded_map.h"
#include "korvane/core/maps/raster.h"
#include "korvane/core/project/project.h"
#include "models/model_exports.h"

#include <optional>

// Result files hold what a reference transmitter gives. Reading one applies the real power, antenna and losses.
namespace kv {

/// The e.i.r.p. for which the models predict.
constexpr double ReferencePowerDbw = 10;

enum class LinkDirection {
    StationTransmits,  ///< Gives the field strength in dB(uV/m).
    TerminalTransmits, ///< Gives the power in dBm at the station.
};

/// One result of a project, and how it is to be read. Clearances are taken as they are in either direction.
struct ResultRequest {
    const TProject& Project;
    int BaseIndex;
    int ReceiverIndex;
    LinkDirection Direction;
};

/// The converted cells of one result that lie on the map: a part of a raster of the map's size.
struct ResultWindow {
    int FirstCol = 0; ///< Of the map.
    int FirstRow = 0;
    Raster Cells{0, 0, NoValue}; ///< NoValue where the file ends early.
};

/// The result over its own window; nothing when the station has no result file that opens. Throws Error when the
/// antenna does not load or no coordinate plug-in is bound.
std::optional<ResultWindow> ReadFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map);

/// The result as a raster of the map's size. Nothing and throws as ReadFieldResult.
std::optional<Raster> ApplyFieldResult(const ResultRequest& request, const Environment& env, const LoadedMap& map);

/// The same into an existing raster of the map's size, in which the larger value of each cell stays.
void MergeFieldResult(Raster& raster, const ResultRequest& request, const Environment& env, const LoadedMap& map);

/// Keeps the larger value of each cell that the window covers, in a raster of the map's size.
void KeepLarger(Raster& raster, const ResultWindow& window);

} // namespace kv
