// Host API: basic definitions shared by the host's headers: the API version
// the plug-in is built against and the export macro for the plug-in's entry
// points.
#pragma once

// The build sets MAYA_API_VERSION (200900 ... 201500); a plug-in compiled
// without it gets the oldest supported version.
#ifndef MAYA_API_VERSION
#define MAYA_API_VERSION 200900
#endif

// The entry points the host looks up in a plug-in module (initializePlugin,
// uninitializePlugin, MApiVersion): C linkage and visible from outside the
// module, so that the host finds them by their plain names (GetProcAddress
// on Windows, dlsym elsewhere).
#ifdef _WIN32
#define PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define PLUGIN_EXPORT extern "C" __attribute__((visibility("default")))
#endif

// A pair of floats, as UV queries hand them out.
typedef float float2[2];
