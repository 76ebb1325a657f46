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
    Workspace& work = context_.Work;
    if (work.ViewMode == TViewMode::Elevation)
        return;
    work.DisplayRaster = LoadElevationPreview(context_.Map);
    work.ViewMode = TViewMode::Elevation;
    work.Shown = {};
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
    const std::vector<int> checked = chooser_.CheckedBases();
    if (mode != TViewMode::BestServer || checked.size() >= 2)
        Build(mode, checked);
}

void Displays::SelectResults()
{
    if (chooser_.exec() == QDialog::Accepted)
        RebuildResults();
}

void Displays::FollowReceiver()
{
    if (!ShowsResults(context_.Work.ViewMode))
        return;
    // Without a class there are no results to offer.
    if (context_.Work.CurrentReceiver() == nullptr) {
        DropResults();
        return;
    }
    OfferCurrentReceiver();
    if (chooser_.exec() == QDialog::Accepted)
        RebuildResults();
    else
        DropResults();
}

void Displays::RebuildResults()
{
    Rebuild(chooser_.CheckedBases());
}

bool Displays::ForgetStation(const TBaseStation& station)
{
    return std::erase(context_.Work.Shown.Bases, &station) > 0;
}

void Displays::ShowRemaining(bool wasShown)
{
    const Workspace& work = context_.Work;
    if (!ShowsResults(work.ViewMode))
        return;
    const bool bestServer = work.ViewMode == TViewMode::BestServer;
    if (wasShown && work.Shown.Bases.size() < (bestServer ? 2U : 1U))
        DropResults();
    // The best servers are numbered by their positions in the project, which have moved up.
    else if (wasShown || bestServer)
        Rebuild(work.ShownPlaces());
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
    context_.Work.ClearDisplay();
    Refresh();
    ShowElevation();
}

void Displays::OfferCurrentReceiver()
{
    chooser_.ReceiverIndex = context_.Work.ViewSettings.CurrentReceiverIndex;
    chooser_.FillBases();
}

void Displays::Rebuild(std::span<const int> places)
{
    const TViewMode mode = context_.Work.ViewMode;
    if (!ShowsResults(mode))
        return;
    // Clearances are no field strengths.
    const TReceiver* receiver = context_.Work.CurrentReceiver();
    const TViewMode rebuilt =
        mode == TViewMode::Field && receiver && receiver->LineOfSight ? TViewMode::Coverage : mode;
    if (!Guarded([&] { Build(rebuilt, places); }))
        DropResults();
}

void Displays::Build(TViewMode mode, std::span<const int> places)
{
    Workspace& work = context_.Work;
    work.DisplayRaster = BuildResultRaster(context_, mode, places, ui_);
    work.ViewMode = mode;
    work.Shown = {.Bases = {}, .Receiver = work.CurrentReceiver()};
    work.Shown.Bases.reserve(places.size());
    for (const int place : places)
        work.Shown.Bases.push_back(work.ActiveProject->Bases.at(place).get());
    Refresh();
}

} // namespace kv
