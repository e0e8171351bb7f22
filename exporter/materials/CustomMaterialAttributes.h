// The settings a user adds to a shader node as dynamic attributes: a custom
// shader file with its variation, parameters and textures, and the planar
// reflection map's bump scale and resolution.
#pragma once

#include <string>
#include <utility>
#include <vector>

class MFnDependencyNode;

namespace k7r {

struct CustomMaterialAttributes {
    bool hasCustomShader = false;
    // "customShader": the custom shader file's path, as the attribute holds it.
    std::string customShader;
    // "customShaderVariation".
    std::string customShaderVariation;
    // "customParameter_<name>": (name, value), in attribute order.
    std::vector<std::pair<std::string, std::string>> parameters;
    // "customTexture_<name>": (name, path), in attribute order.
    std::vector<std::pair<std::string, std::string>> textures;
    // "reflectionMapBumpScale" and "reflectionMapResolution".
    float reflectionMapBumpScale = 0.1f;
    int reflectionMapResolution = 512;
};

// Scans the node's own dynamic attributes, matched by their short names.
// Texts are taken from string attributes, numbers from int, float and double
// attributes; every other attribute is passed over.
CustomMaterialAttributes readCustomMaterialAttributes(const MFnDependencyNode& shader);

} // namespace k7r
