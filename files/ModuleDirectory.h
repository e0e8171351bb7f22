// The directory of the module that contains the file layer (the plug-in
// when it is loaded by the host), in the Windows view with a final
// separator.
#pragma once

#include <string>

namespace k7r {

bool getModuleDirectory(std::string& directory);

} // namespace k7r
