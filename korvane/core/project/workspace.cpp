#include "korvane/core/project/workspace.h"

#include <unordered_set>

namespace kv {

const TReceiver* Workspace::CurrentReceiver() const
{
    return ActiveProject ? ActiveProject->ReceiverAt(ViewSettings.CurrentReceiverIndex) : nullptr;
}

std::vector<int> Workspace::ShownPlaces() const
{
    std::vector<int> places;
    if (!ActiveProject || Shown.Bases.empty())
        return places;
    // One pass over the project, however many of its stations are shown.
    const std::unordered_set<const TBaseStation*> shown(Shown.Bases.begin(), Shown.Bases.end());
    for (int place = 0; const auto& station : ActiveProject->Bases) {
        if (shown.contains(station.get()))
            places.push_back(place);
        ++place;
    }
    return places;
}

void Workspace::ClearDisplay()
{
    ViewMode = TViewMode::None;
    DisplayRaster.reset();
    Shown = {};
}

} // namespace kv
