// Parses scene-file text into JSON. Unlike the library's own parser it
// refuses an object that gives a key twice (where the last value would
// silently win and hide a typo). Internal to the stand-in.
#pragma once

#include "SceneFileError.h"

#include <string>

namespace k7r_standin {

// Throws SceneFileError: "$" and the parser's message for text that is not
// JSON; the object's JSON path and the key for a key given twice; the path
// of an object or array nested more than 128 deep.
SceneJson parseSceneJson(const std::string& text);

} // namespace k7r_standin
