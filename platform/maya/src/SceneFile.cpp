// Loading scene files into the current scene (the control functions of the
// stand-in). A file is loaded completely or not at all; a file too large for
// the memory left is refused like any bad file.
#include "SceneJsonParser.h"
#include "SceneJsonTeardown.h"
#include "SceneLoader.h"

#include <k7r_standin/StandIn.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

namespace k7r_standin {
namespace {

const char kOutOfMemory[] = "out of memory";

bool reject(const std::string& sourceName, const std::string& jsonPath, const std::string& what,
            std::string& error) {
    newScene();
    error = sourceName + ": " + jsonPath + ": " + what;
    return false;
}

// Builds the scene of `json` and makes it the current one. What the attempt
// holds is released when it throws, before the caller reports the fault,
// and without allocating: memory may be what it ran out of.
void install(const std::string& json) {
    SceneJson document = parseSceneJson(json);
    const DismantleAtExit release(document);
    SceneLoader loader;
    std::unique_ptr<Scene> scene = loader.load(document);
    setCurrentScene(std::move(scene));
    clearFaults();
    for (const std::string& fault : loader.faults()) setFault(fault);
}

// The file's bytes, read into a string: a string that cannot grow throws
// std::bad_alloc, where a string stream would stop short and hand on part
// of the file.
bool readFile(const std::string& path, std::string& text, std::string& what) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        what = std::string("cannot be read: ") + std::strerror(errno);
        return false;
    }
    std::vector<char> buffer(1 << 16);
    const auto chunk = static_cast<std::streamsize>(buffer.size());
    while (file.read(buffer.data(), chunk), file.gcount() > 0) {
        text.append(buffer.data(), static_cast<size_t>(file.gcount()));
    }
    if (file.bad()) {
        what = "cannot be read";
        return false;
    }
    return true;
}

} // namespace

bool loadSceneText(const std::string& json, const std::string& sourceName, std::string& error) {
    try {
        install(json);
    } catch (const SceneFileError& loadError) {
        return reject(sourceName, loadError.path, loadError.what(), error);
    } catch (const std::bad_alloc&) {
        return reject(sourceName, "$", kOutOfMemory, error);
    }
    error.clear();
    return true;
}

bool loadSceneFile(const std::string& path, std::string& error) {
    std::string text;
    std::string what;
    bool read = false;
    try {
        read = readFile(path, text, what);
    } catch (const std::bad_alloc&) {
        what = kOutOfMemory;
    }
    if (!read) {
        std::string().swap(text);
        return reject(path, "$", what, error);
    }
    return loadSceneText(text, path, error);
}

} // namespace k7r_standin
