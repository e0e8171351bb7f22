// The path under which the standard library opens the XML document.
#pragma once

#include <filesystem>
#include <string>

// The output path is a Windows path in the host's code page, as the host
// hands text to the plug-in. On Windows it becomes the system's own form of
// that name; elsewhere the Windows view of the file system maps it to the
// host's own path (UTF-8) first. This is the one place where the plug-in
// knows that it may not run on Windows.
std::filesystem::path documentPath(const std::string& windowsPath);
