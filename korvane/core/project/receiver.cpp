#include "korvane/core/project/receiver.h"

#include "korvane/core/common/user_interface.h"
#include "korvane/core/project/workspace.h"

namespace kv {

float TReceiver::MinFieldStrength(const TProject& project) const
{
    return static_cast<float>(double{P_min} - G - project.PowerFieldConstant());
}

float TReceiver::PowerFromField(const TProject& project, float field) const
{
    return static_cast<float>(double{field} + G + project.PowerFieldConstant());
}

void TReceiver::UpdateLineOfSightFlag()
{
    LineOfSight = Method == LineOfSightMethod;
}

void TReceiver::InvalidateResults(bool tell, UserInterface& ui)
{
    ui.FillBases();
    if (tell) {
        ui.ShowMessage(MessageKind::Attention,
                       "The simulations for this terminal type are no longer valid.\nYou have to rerun simulations");
    }
}

void TReceiver::PowerChanged(const Workspace& work, UserInterface& ui) const
{
    if (work.ViewMode == TViewMode::Coverage && work.CurrentReceiver() == this)
        ui.UpdateThresholds();
}

void TReceiver::GainChanged(const Workspace& work, UserInterface& ui) const
{
    if (work.ViewMode == TViewMode::Field && work.CurrentReceiver() == this)
        ui.UpdateThresholds();
}

void TReceiver::MinPowerChanged(const Workspace& work, UserInterface& ui) const
{
    if (work.CurrentReceiver() == this)
        ui.UpdateThresholds();
}

void TReceiver::MinClearanceChanged(const Workspace& work, UserInterface& ui) const
{
    if (work.CurrentReceiver() == this)
        ui.UpdateThresholds();
}

} // namespace kv
