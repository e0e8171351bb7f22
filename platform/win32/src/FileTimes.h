// POSIX times as FILETIME: 100-nanosecond intervals since 1 January 1601 UTC.
#pragma once

#include <windows.h>

#include <time.h>

namespace k7r_win32 {

FILETIME toFileTime(const timespec& time);

} // namespace k7r_win32
