#include "PluginModule.h"

#include "HostSystem.h"

#include <maya/MObject.h>

#include <k7r_standin/StandIn.h>

PluginModule::~PluginModule() { unload(); }

bool PluginModule::load(const std::string& path, std::string& error) {
    unload();
    // A name without a directory would make the system search its library
    // path; the user means the file in the working directory.
    path_ = host_system::inWorkingDirectory(path);
    std::string reason;
    handle_ = host_system::loadModule(path_, reason);
    if (handle_ == nullptr) {
        error = "cannot load the plug-in module: " + reason;
        return false;
    }
    initialize_ = reinterpret_cast<EntryPoint>(host_system::findSymbol(handle_, "initializePlugin"));
    uninitialize_ = reinterpret_cast<EntryPoint>(host_system::findSymbol(handle_, "uninitializePlugin"));
    if (initialize_ == nullptr || uninitialize_ == nullptr) {
        error = path_ + ": not a plug-in module (initializePlugin or uninitializePlugin missing)";
        unload();
        return false;
    }
    return true;
}

MStatus PluginModule::initialize() {
    return initialize_(k7r_standin::pluginObject(path_));
}

MStatus PluginModule::uninitialize() {
    return uninitialize_(k7r_standin::pluginObject(path_));
}

void PluginModule::unload() {
    if (handle_ != nullptr) {
        host_system::unloadModule(handle_);
        handle_ = nullptr;
    }
    initialize_ = nullptr;
    uninitialize_ = nullptr;
}
