// Loading scene files into the current scene (the control functions of the
// stand-in). A file is loaded completely or not at all.
#include "SceneLoader.h"

#include <k7r_standin/StandIn.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace k7r_standin {
namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string parserMessage(const std::exception& error) {
    std::string text = error.what();
    if (!text.empty() && text[0] == '[') {
        size_t end = text.find("] ");
        if (end != std::string::npos) text = text.substr(end + 2);
    }
    return text;
}

bool reject(const std::string& sourceName, const std::string& jsonPath, const std::string& what,
            std::string& error) {
    newScene();
    error = sourceName + ": " + jsonPath + ": " + what;
    return false;
}

} // namespace

bool loadSceneText(const std::string& json, const std::string& sourceName, std::string& error) {
    SceneJson document;
    try {
        document = SceneJson::parse(json);
    } catch (const SceneJson::exception& parseError) {
        return reject(sourceName, "$", parserMessage(parseError), error);
    }
    SceneLoader loader;
    std::unique_ptr<Scene> scene;
    try {
        scene = loader.load(document);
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
    std::ifstream file(path, std::ios::binary);
    if (!file) return reject(path, "$", std::string("cannot be read: ") + std::strerror(errno), error);
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) return reject(path, "$", "cannot be read", error);
    return loadSceneText(text.str(), path, error);
}

} // namespace k7r_standin
