#include <maya/MFnPlugin.h>

#include "CommandTable.h"

#include "Faults.h"

#include <k7r_standin/StandIn.h>

MFnPlugin::MFnPlugin(const MObject& plugin, const char* vendor, const char* version,
                     const char* requiredApiVersion, MStatus* status)
    : vendor_(vendor), version_(version), apiVersion_(requiredApiVersion) {
    (void)plugin;
    if (status != nullptr) {
        *status = MS::kSuccess;
    }
}

MFnPlugin::~MFnPlugin() = default;

MStatus MFnPlugin::registerCommand(const MString& name, MCreatorFunction creator,
                                   MCreateSyntaxFunction syntaxCreator) {
    // No syntax object is modelled: commands read their raw argument list.
    (void)syntaxCreator;
    if (k7r_standin::callFails("MFnPlugin::registerCommand")) {
        return MStatus(MS::kFailure, "command registration failed (fault switch)");
    }
    if (name.length() == 0 || creator == nullptr) {
        return MStatus(MS::kInvalidParameter, "a command needs a name and a creator");
    }
    if (!k7r_standin::addCommand(name.asChar(), creator)) {
        return MStatus(MS::kFailure, "a command of this name is already registered");
    }
    return MS::kSuccess;
}

MStatus MFnPlugin::deregisterCommand(const MString& name) {
    if (k7r_standin::callFails("MFnPlugin::deregisterCommand")) {
        return MStatus(MS::kFailure, "command deregistration failed (fault switch)");
    }
    if (!k7r_standin::removeCommand(name.asChar())) {
        return MStatus(MS::kFailure, "no command of this name is registered");
    }
    return MS::kSuccess;
}
