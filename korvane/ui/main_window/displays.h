#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"

#include <span>

namespace kv {

class TLegendWnd;
class TMapView;
class TSelectResDlg;

/// Switches what the map and the legend show. A display that cannot be built throws, and the previous one stays; the
/// one shown gives way to the elevation when it cannot be built again.
class Displays {
public:
    Displays(const Context& context, UserInterface& ui, TMapView& mapView, TLegendWnd& legend, TSelectResDlg& chooser);

    void ShowElevation();

    /// Asks for the stations first; nothing changes when the user cancels.
    void ShowResults(TViewMode mode);

    /// Asks again for the stations of the results that are shown.
    void SelectResults();

    /// After another receiver class has become current, or the current one was removed: asks for the results of the
    /// class that is current now, or falls back to the elevation, at once when no class is left.
    void FollowReceiver();

    /// Converts the results of the stations checked in the result dialog again. When they cannot be converted, says
    /// why and shows the elevation instead.
    void RebuildResults();

    /// Before a station is removed from the project: takes it out of the results shown, and says whether they held it.
    bool ForgetStation(const TBaseStation& station);

    /// After a station was removed: shows the results of the stations that the map showed and that remain. They are
    /// converted again when it was one of them, and a best server always, as its numbers follow the project. The
    /// elevation takes their place when the removal left too few of them or they cannot be converted.
    void ShowRemaining(bool wasShown);

    /// Shows the raster as it is, with the present limits and palette.
    void Refresh();

private:
    void DropResults();
    void OfferCurrentReceiver();
    /// Converts the results of the stations at these places in the project for the current class, into the display
    /// that is shown, or shows the elevation when that fails.
    void Rebuild(std::span<const int> places);
    /// Shows the results of the stations at these places, and keeps whose they are.
    void Build(TViewMode mode, std::span<const int> places);

    Context context_;
    UserInterface& ui_;
    TMapView& mapView_;
    TLegendWnd& legend_;
    TSelectResDlg& chooser_;
};

} // namespace kv
