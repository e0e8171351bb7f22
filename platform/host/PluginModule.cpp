#include "PluginModule.h"

#include <maya/MObject.h>

#include <k7r_standin/StandIn.h>

#include <dlfcn.h>

PluginModule::~PluginModule() { unload(); }

bool PluginModule::load(const std::string& path, std::string& error) {
    unload();
    // A name without a directory would make dlopen search the library path;
    // the user means the file in the working directory.
    path_ = path.find('/') == std::string::npos ? "./" + path : path;
    handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* reason = dlerror();
        error = "cannot load the plug-in module: " + std::string(reason ? reason : path_);
        return false;
    }
    initialize_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "initializePlugin"));
    uninitialize_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "uninitializePlugin"));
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
        dlclose(handle_);
        handle_ = nullptr;
    }
    initialize_ = nullptr;
    uninitialize_ = nullptr;
}
