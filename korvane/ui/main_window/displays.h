#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"

#include <span>
#include <vector>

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

    /// After another receiver class has become current: asks for its results, or falls back to the elevation.
    void FollowReceiver();

    /// Converts the shown results again. When they cannot be converted, says why and shows the elevation instead.
    void RebuildResults();

    /// The stations whose results the map shows; none while it shows no results.
    std::vector<const TBaseStation*> ShownStations() const;

    /// After a removal from the project, which refilled the station list of the result dialog: shows the results of
    /// these stations of the project, converted again when `rebuild`, or the elevation when too few of them are left.
    /// The dialog's checks follow.
    void ShowRemaining(std::span<const TBaseStation* const> shown, bool rebuild);

    /// Shows the raster as it is, with the present limits and palette.
    void Refresh();

private:
    void DropResults();
    void OfferCurrentReceiver();
    void Build(TViewMode mode);

    Context context_;
    UserInterface& ui_;
    TMapView& mapView_;
    TLegendWnd& legend_;
    TSelectResDlg& chooser_;
};

} // namespace kv
