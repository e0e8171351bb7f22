// The directory of the module that contains the file layer (the plug-in
// when it is loaded by the host), in the Windows view with a final
// separator.
#pragma once

#include <string>

bool getModuleDirectory(std::string& directory);
