#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"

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
