// Scene-file JSON, the error a malformed file raises, and how readers of
// parts of a file reach the nodes it names. Internal to the stand-in.
#pragma once

#include "Node.h"
#include "PlugKey.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace k7r_standin {

using SceneJson = nlohmann::ordered_json;

struct SceneFileError : std::runtime_error {
    SceneFileError(std::string jsonPath, const std::string& what)
        : std::runtime_error(what), path(std::move(jsonPath)) {}
    std::string path;
};

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual Node& referencedNode(const std::string& reference, const std::string& path) = 0;
    // "node.plug path" to the node and its plug.
    virtual Node& referencedPlug(const std::string& text, const std::string& path, PlugKey& key) = 0;
};

} // namespace k7r_standin
