#include "korvane/ui/main_window/displays.h"

#include "korvane/core/maps/grids.h"
#include "korvane/core/results/display.h"
#include "korvane/ui/dialogs/select_results_dialog.h"
#include "korvane/ui/legend/legend_window.h"
#include "korvane/ui/map_view/map_view.h"
#include "widgets/handlers.h"

namespace kv {

Displays::Displays(const Context& context, UserInterface& ui, TMapView& mapView, TLegendWnd& legend,
                   TSelectResDlg& chooser)
    : context_(context), ui_(ui), mapView_(mapView), legend_(legend), chooser_(chooser)
{
}

void Displays::ShowElevation()
{
    if (context_.Work.ViewMode == TViewMode::Elevation)
        return;
    context_.Work.DisplayRaster = LoadElevationPreview(context_.Map);
    context_.Work.ViewMode = TViewMode::Elevation;
    Refresh();
}

void Displays::ShowResults(TViewMode mode)
{
    if (context_.Work.ViewMode == mode)
        return;
    if (chooser_.ReceiverIndex != context_.Work.ViewSettings.CurrentReceiverIndex)
        OfferCurrentReceiver();
    if (chooser_.exec() != QDialog::Accepted)
        return;
    if (mode != TViewMode::BestServer || chooser_.CheckedBases().size() >= 2)
        Build(mode);
}

void Displays::SelectResults()
{
    if (chooser_.exec() == QDialog::Accepted)
        RebuildResults();
}

void Displays::FollowReceiver()
{
    Workspace& work = context_.Work;
    if (!ShowsResults(work.ViewMode))
        return;
    OfferCurrentReceiver();
    if (chooser_.exec() == QDialog::Accepted)
        RebuildResults();
    else
        DropResults();
}

void Displays::RebuildResults()
{
    const TViewMode mode = context_.Work.ViewMode;
    if (!ShowsResults(mode))
        return;
    // Clearances are no field strengths.
    const TReceiver* receiver = context_.Work.CurrentReceiver();
    const TViewMode rebuilt =
        mode == TViewMode::Field && receiver && receiver->LineOfSight ? TViewMode::Coverage : mode;
    if (!Guarded([&] { Build(rebuilt); }))
        DropResults();
}

std::vector<const TBaseStation*> Displays::ShownStations() const
{
    std::vector<const TBaseStation*> stations;
    if (!ShowsResults(context_.Work.ViewMode))
        return stations;
    for (const int place : chooser_.CheckedBases()) {
        if (const TBaseStation* station = context_.Work.ActiveProject->BaseAt(place))
            stations.push_back(station);
    }
    return stations;
}

void Displays::ShowRemaining(std::span<const TBaseStation* const> shown, bool rebuild)
{
    const TViewMode mode = context_.Work.ViewMode;
    if (!ShowsResults(mode))
        return;
    // With nothing to show, the dialog offers every valid result, as its list was refilled.
    if (shown.size() < (mode == TViewMode::BestServer ? 2U : 1U)) {
        DropResults();
        return;
    }
    chooser_.CheckBases(shown);
    if (rebuild)
        RebuildResults();
}

void Displays::Refresh()
{
    UpdateClassLimits(context_.Work);
    mapView_.RebuildMapBitmap();
    legend_.SetMode(context_.Work.ViewMode);
}

// The results shown are those of the stations and the class as they were, and must not stay under the legend, the
// station list and the printed data of them as they are now, even if the elevation fails too.
void Displays::DropResults()
{
    context_.Work.ViewMode = TViewMode::None;
    context_.Work.DisplayRaster.reset();
    Refresh();
    ShowElevation();
}

void Displays::OfferCurrentReceiver()
{
    chooser_.ReceiverIndex = context_.Work.ViewSettings.CurrentReceiverIndex;
    chooser_.FillBases();
}

void Displays::Build(TViewMode mode)
{
    context_.Work.DisplayRaster = BuildResultRaster(context_, mode, chooser_.CheckedBases(), ui_);
    context_.Work.ViewMode = mode;
    Refresh();
}

} // namespace kv
