// The host's process-wide table of plug-in commands. Internal to the
// stand-in: plug-ins reach it through MFnPlugin, the host program and the
// tests through StandIn.h.
#pragma once

#include <k7r_standin/StandIn.h>

#include <string>

namespace k7r_standin {

// False when the name is already registered.
bool addCommand(const std::string& name, CommandCreator creator);
// False when the name is not registered.
bool removeCommand(const std::string& name);

} // namespace k7r_standin
