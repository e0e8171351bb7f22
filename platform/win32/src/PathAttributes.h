// Attribute bits that tests attach to paths (system, temporary, offline),
// which POSIX has no place for.
#pragma once

#include <windows.h>

#include <string>

namespace k7r_win32 {

// The marks of an absolute host path (see absoluteHostPath); 0 when none.
DWORD markedAttributes(const std::string& absoluteHostPath);

} // namespace k7r_win32
