#pragma once

#include "korvane/core/common/user_interface.h"
#include "korvane/ui/project_window/property.h"

#include <vector>

// The rows of each kind of node, for the open project as it is now. They are made anew after every commit, since one
// value may change others, or the rows themselves. None of them saves the project.
namespace kv {

std::vector<Property> ProjectProperties(const Context& context, UserInterface& ui);
std::vector<Property> ViewProperties(const Context& context);
std::vector<Property> BaseProperties(TBaseStation& station, const Context& context, UserInterface& ui);
std::vector<Property> ArrayProperties(TBaseStation& station);
std::vector<Property> ReceiverProperties(TReceiver& receiver, const Context& context, UserInterface& ui);

} // namespace kv
