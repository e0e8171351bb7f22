// The host's message log: what MGlobal's display calls and MStatus::perror
// add, in order. Internal to the stand-in.
#pragma once

#include <k7r_standin/StandIn.h>

#include <string>

namespace k7r_standin {

// Appends a message and hands it to the listener, if any.
void logMessage(MessageKind kind, const std::string& text);

} // namespace k7r_standin
