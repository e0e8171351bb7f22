// Builds a dynamic attribute from its scene-file declaration (SCENE_FORMAT.md,
// "Dynamic attributes"). Internal to the stand-in.
#pragma once

#include "AttributeDef.h"
#include "SceneFileError.h"

#include <string>

namespace k7r_standin {

// The attribute `declaration` describes (without its value). `isChild` is
// true inside a compound's children, where arrays are refused.
AttrPtr readDynamicAttribute(const SceneJson& declaration, const std::string& path,
                             bool isChild = false);

} // namespace k7r_standin
