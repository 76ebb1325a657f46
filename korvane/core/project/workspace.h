#pragma once

#include "korvane/core/environ/environment.h"
#include "korvane/core/maps/loaded_map.h"
#include "korvane/core/maps/raster.h"
#include "korvane/core/project/project.h"
#include "korvane/core/project/stored_settings.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace kv {

enum class TViewMode { None = 0, Elevation = 1, Field = 4, Coverage = 5, BestServer = 8 };

constexpr bool ShowsResults(TViewMode mode)
{
    return mode == TViewMode::Field || mode == TViewMode::Coverage || mode == TViewMode::BestServer;
}

/// The four limits between the five classes of a display of levels, descending.
using TClassLimits = std::array<int, 4>;

/// Whose results a result display was built from. The map keeps it for itself: the result dialog's checks are what
/// the user chose last, which a Cancel or a refill of the dialog sets apart from what the map shows.
struct ShownResults {
    std::vector<const TBaseStation*> Bases; ///< In the project's order.
    const TReceiver* Receiver = nullptr;
};

/// What the user works on: the project, its settings and what the map shows.
struct Workspace : StoredSettings {
    Workspace() = default;
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    /// The class at CurrentReceiverIndex; null without a project or without classes.
    const TReceiver* CurrentReceiver() const;

    /// The positions in the project of the stations in Shown, ascending.
    std::vector<int> ShownPlaces() const;

    /// Shows nothing, of no station.
    void ClearDisplay();

    std::unique_ptr<TProject> ActiveProject;

    TViewMode ViewMode = TViewMode::None;
    std::optional<Raster> DisplayRaster; ///< Of the map's size. Without one every cell shows as having no data.
    ShownResults Shown;                  ///< Of DisplayRaster while ViewMode shows results; empty otherwise.
    TClassLimits ClassLimits{};

    /// The layer that an object dialog is editing, and the index there of the object to highlight.
    const TMapLayer* EditedLayer = nullptr;
    std::optional<std::size_t> SelectedUserObject;
    std::optional<std::size_t> SelectedPolyObject;
};

/// The program's state as a window gets it. `main` owns the three.
struct Context {
    Environment& Env;
    LoadedMap& Map;
    Workspace& Work;
};

} // namespace kv
