// The path under which the standard library opens the XML document.
#pragma once

#include <string>

// The output path is a Windows path. On Windows it is handed to the file
// stream as it is; elsewhere the Windows view of the file system maps it to
// the host's own path first. This is the one place where the plug-in knows
// that it may not run on Windows.
std::string documentPath(const std::string& windowsPath);
