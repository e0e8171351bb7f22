// Fault switches as host calls consult them. Internal to the stand-in.
#pragma once

#include <string>

namespace k7r_standin {

struct Node;

// True when the call is switched to fail: for every use ("MItDag"), or for
// this use only ("MItDag@kParticle").
bool callFails(const std::string& call, const std::string& qualifier = std::string());

// Records that a switch made its call fail (see unfiredFaults).
void markFaultFired(const std::string& call);
// False when no switch names the call at all, found without building any
// text: calls made once per polygon or vertex test this before they build
// their qualifier.
bool callMayFail(const char* call);

// callFails with the node's name in messages (Scene::displayName) as the
// qualifier, built only when some switch names the call.
bool callFailsOn(const char* call, const Node& node);

// True when some switch names the call with a qualifier ("call@...").
bool hasQualifiedFault(const std::string& call);

// callFails with a qualifier that is only built when a switch could match it
// (qualifiers hold node names, which cost a partial path name).
template <typename MakeQualifier>
bool callFailsFor(const std::string& call, MakeQualifier makeQualifier) {
    if (callFails(call)) return true;
    return hasQualifiedFault(call) && callFails(call, makeQualifier());
}

// True for the call names a fault switch may name (see SCENE_FORMAT.md).
bool isKnownFaultCall(const std::string& call);

} // namespace k7r_standin
