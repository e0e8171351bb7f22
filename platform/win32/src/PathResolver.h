// Turns a path of the Windows view into a host path: drive letters, both
// separators, "." and ".." removed by name as Windows does, and each
// component matched case-insensitively against the names stored on disk
// (an exact match first).
#pragma once

#include <windows.h>

#include <string>

namespace k7r_win32 {

struct ResolvedPath {
    bool valid = false;        // the drive is mapped and the form is served
    DWORD error = NO_ERROR;    // why not, when !valid
    std::string hostPath;      // relative when the Windows path was relative
    bool exists = false;       // every component was found on disk
    bool parentExists = false; // every component but the last was found
    bool hasComponents = false;// false for a bare drive or root
    bool trailingSeparator = false;
};

ResolvedPath resolveWindowsPath(const std::string& windowsPath);

// The host path made absolute against the working directory, without
// "." or ".." components; used to key per-path marks.
std::string absoluteHostPath(const std::string& hostPath);

std::string currentHostDirectory();

} // namespace k7r_win32
