// The calling thread's last-error value and the mapping of errno to it.
#pragma once

#include <windows.h>

namespace k7r_win32 {

// Windows code for a POSIX errno value (ENOSPC gives ERROR_DISK_FULL).
DWORD errorFromErrno(int errnoValue);

// Sets the last error from errno and returns false, for one-line failures.
BOOL failFromErrno(int errnoValue);

// Sets the last error to code and returns false.
BOOL fail(DWORD code);

} // namespace k7r_win32
