// The scene's base name, written as the document's name.
#pragma once

#include <string>

namespace k7r {

// out becomes the file name of scenePath without its extension: what follows
// the last "/" up to the last "." when that "." lies in the file name, else
// up to the end. "C:/scenes/level01.mb" and "C:/my.scenes/level01" give
// "level01"; "C:/scenes/.mb" and "" give "".
void getSceneBaseName(const std::string& scenePath, std::string& out);

} // namespace k7r
