// Loading scene files into the current scene (the control functions of the
// stand-in). A file is loaded completely or not at all.
#include "SceneJsonParser.h"
#include "SceneLoader.h"

#include <k7r_standin/StandIn.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace k7r_standin {
namespace {

bool reject(const std::string& sourceName, const std::string& jsonPath, const std::string& what,
            std::string& error) {
    newScene();
    error = sourceName + ": " + hostTextToUtf8(jsonPath) + ": " + hostTextToUtf8(what);
    return false;
}

} // namespace

bool loadSceneText(const std::string& json, const std::string& sourceName, std::string& error) {
    SceneLoader loader;
    std::unique_ptr<Scene> scene;
    try {
        scene = loader.load(parseSceneJson(json));
    } catch (const SceneFileError& loadError) {
        return reject(sourceName, loadError.path, loadError.what(), error);
    }
    setCurrentScene(std::move(scene));
    clearFaults();
    for (const std::string& fault : loader.faults()) setFault(fault);
    error.clear();
    return true;
}

bool loadSceneFile(const std::string& path, std::string& error) {
    // The name is UTF-8 on Windows too, where a narrow name would be taken
    // in the code page.
    std::ifstream file(std::filesystem::u8path(path), std::ios::binary);
    if (!file) return reject(path, "$", std::string("cannot be read: ") + std::strerror(errno), error);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return reject(path, "$", "cannot be read", error);
    return loadSceneText(text.str(), path, error);
}

} // namespace k7r_standin
