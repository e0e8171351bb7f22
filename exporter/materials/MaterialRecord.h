// What the Material element of one shader shows, as read from the shader.
#pragma once

#include "exporter/materials/CustomMaterialAttributes.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace k7r {

struct MaterialRecord {
    enum class ShaderKind { Lambert, Phong, Blinn };

    std::string name;
    std::uint32_t materialId = 0;
    ShaderKind kind = ShaderKind::Lambert;

    // A glow intensity of exactly 1: the colour is emissive.
    bool emissive = false;
    // The colour attribute is written only when the colour input gave no
    // texture child. Alpha is 1 - the transparency's HSV value.
    bool hasColor = false;
    float color[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Phong and blinn only.
    bool hasCosPower = false;
    float cosPower = 0.0f;
    float specular[3] = {0.0f, 0.0f, 0.0f};
    float ambient[3] = {1.0f, 1.0f, 1.0f};
    bool alphaBlending = false;

    // A reflection texture replaces the planar reflection map.
    bool hasReflectionTexture = false;
    float refractiveIndex = 1.0f;
    // The planar refraction map, when the shader's "refractions" is on.
    bool refractions = false;
    float refractionCoefficient = 0.0f;

    CustomMaterialAttributes custom;
    // The custom shader file's identifier, when there is a custom shader.
    std::uint32_t customShaderId = 0;

    // The texture children, in the order colour, normal, reflection, gloss.
    std::ostringstream textureChildren;
};

} // namespace k7r
