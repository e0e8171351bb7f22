// Host API: the function set through which a plug-in registers with the host
// in initializePlugin and deregisters in uninitializePlugin.
//
// A plug-in exports its entry points with PLUGIN_EXPORT (C linkage, visible):
//   PLUGIN_EXPORT MStatus initializePlugin(MObject obj);
//   PLUGIN_EXPORT MStatus uninitializePlugin(MObject obj);
#pragma once

#include <maya/MObject.h>
#include <maya/MStatus.h>
#include <maya/MString.h>
#include <maya/MTypes.h>

class MSyntax;

// Makes a new command object (an MPxCommand) for one invocation.
typedef void* (*MCreatorFunction)();
// Makes the syntax object of a command.
typedef MSyntax (*MCreateSyntaxFunction)();

class MFnPlugin {
public:
    // vendor, version and requiredApiVersion describe the plug-in to the
    // host; the stand-in keeps them for the plug-in's own inquiries.
    MFnPlugin(const MObject& plugin, const char* vendor = "Unknown",
              const char* version = "Unknown", const char* requiredApiVersion = "Any",
              MStatus* status = nullptr);
    MFnPlugin(const MFnPlugin&) = delete;
    MFnPlugin& operator=(const MFnPlugin&) = delete;
    ~MFnPlugin();

    MString vendor() const { return vendor_; }
    MString version() const { return version_; }
    MString apiVersion() const { return apiVersion_; }

    // Adds the command `name` to the host's process-wide command table.
    // Fails when the name is empty or already registered or the creator is
    // null.
    MStatus registerCommand(const MString& name, MCreatorFunction creator,
                            MCreateSyntaxFunction syntaxCreator = nullptr);
    // Removes the command `name`; fails when it is not registered.
    MStatus deregisterCommand(const MString& name);

private:
    MString vendor_;
    MString version_;
    MString apiVersion_;
};
