// The plug-in's entry points: the host calls initializePlugin after loading
// the library and uninitializePlugin before unloading it.
#include "exporter/command/K7RExporter.h"

#include <maya/MFnPlugin.h>
#include <maya/MObject.h>
#include <maya/MStatus.h>

#include <windows.h>

namespace {

const char* const kCommandName = "K7RExporter";
const char* const kVendor = "https://k7r.example.org";
const char* const kPluginVersion = "5.5.0 Beta";

} // namespace

// The library's Windows entry point. The runtime builds and destroys the
// static objects itself, so there is nothing to do for any reason it is
// called with.
extern "C" BOOL WINAPI DllMain(HMODULE, DWORD, LPVOID)
{
    return TRUE;
}

// The host API version this build is made for ("200900" for 2009).
PLUGIN_EXPORT const char MApiVersion[] = K7R_API_VERSION_TEXT;

PLUGIN_EXPORT MStatus initializePlugin(MObject obj)
{
    MFnPlugin plugin(obj, kVendor, kPluginVersion, "Any");
    MStatus status = plugin.registerCommand(kCommandName, k7r::K7RExporter::creator);
    if (status != MS::kSuccess)
        status.perror("registerCommand");
    return status;
}

PLUGIN_EXPORT MStatus uninitializePlugin(MObject obj)
{
    MFnPlugin plugin(obj, "Unknown", "Unknown", "Any");
    MStatus status = plugin.deregisterCommand(kCommandName);
    if (status != MS::kSuccess)
        status.perror("deregisterCommand");
    return status;
}
