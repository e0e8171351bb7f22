// A plug-in module loaded as the host loads it: dlopen or LoadLibrary
// (which builds the module's static objects), initializePlugin, ...,
// uninitializePlugin, dlclose or FreeLibrary (which destroys them).
#pragma once

#include <maya/MStatus.h>

#include <string>

class MObject;

class PluginModule {
public:
    PluginModule() = default;
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;
    // Unloads a module that is still loaded (without uninitializePlugin).
    ~PluginModule();

    // Loads the module and finds its entry points; on failure returns false
    // and sets `error` (the module is not kept).
    bool load(const std::string& path, std::string& error);
    MStatus initialize();
    MStatus uninitialize();
    void unload();

private:
    using EntryPoint = MStatus (*)(MObject);

    std::string path_;
    void* handle_ = nullptr;
    EntryPoint initialize_ = nullptr;
    EntryPoint uninitialize_ = nullptr;
};
