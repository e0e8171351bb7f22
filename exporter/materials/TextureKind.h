// The role of a texture child of a Material element; the element's name is
// the kind's name.
#pragma once

namespace k7r {

enum class TextureKind {
    Texture = 0,    // the colour of a material that does not glow; layers of a layered texture
    Normalmap,      // "normalCamera"
    Emissivemap,    // the colour of a material whose glow intensity is exactly 1
    Glossmap,       // "specularColor" of phong and blinn materials
    Reflectionmap,  // "reflectedColor" of phong and blinn materials
};

inline const char* textureElementName(TextureKind kind)
{
    static const char* const names[] = {"Texture", "Normalmap", "Emissivemap", "Glossmap",
                                        "Reflectionmap"};
    return names[static_cast<int>(kind)];
}

} // namespace k7r
