#include "korvane/core/project/workspace.h"

namespace kv {

const TReceiver* Workspace::CurrentReceiver() const
{
    return ActiveProject ? ActiveProject->ReceiverAt(ViewSettings.CurrentReceiverIndex) : nullptr;
}

} // namespace kv
