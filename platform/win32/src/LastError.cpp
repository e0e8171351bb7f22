/*
 * Keeps a per-thread last-error value behind GetLastError and SetLastError, and maps POSIX errno
 * values to Windows error codes. fail and failFromErrno set that value and return FALSE, so a
 * failing call can end in one statement.
 */
#include "LastError.h"

#include <cerrno>

namespace {
// thread_local, so each thread reads back only the code that its own calls set.
thread_local DWORD lastError = NO_ERROR;
}

extern "C" DWORD WINAPI GetLastError(void)
{
    return lastError;
}

extern "C" void WINAPI SetLastError(DWORD errorCode)
{
    lastError = errorCode;
}

namespace k7r_win32 {

DWORD errorFromErrno(int errnoValue)
{
    switch (errnoValue) {
    case 0: return NO_ERROR;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case EMFILE:
    case ENFILE: return 4;      // too many open files
    case EEXIST: return 80;     // file exists
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case ENOSPC:
    case EDQUOT: return ERROR_DISK_FULL;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EFBIG: return ERROR_FILE_TOO_LARGE;  // a file size limit
    case ELOOP: return ERROR_CANT_RESOLVE_FILENAME;  // links in a loop, as Wine
    case EIO: return 1117;      // I/O device error
    // Any errno not listed above becomes ERROR_GEN_FAILURE.
    default: return ERROR_GEN_FAILURE;
    }
}

BOOL failFromErrno(int errnoValue)
{
    return fail(errorFromErrno(errnoValue));
}

BOOL fail(DWORD code)
{
    SetLastError(code);
    return FALSE;
}

} // namespace k7r_win32
