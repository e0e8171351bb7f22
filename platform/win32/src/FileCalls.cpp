// CreateFileW, ReadFile, WriteFile, SetFilePointer, GetFileSize, GetFileTime,
// GetFileType, CloseHandle and DeleteFileW over POSIX file descriptors.
#include "DriveMap.h"
#include "FileTimes.h"
#include "HandleTable.h"
#include "LastError.h"
#include "PathResolver.h"
#include "Utf8.h"

#include <k7r_standin/Win32StandIn.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <memory>

using namespace k7r_win32;

namespace {

std::atomic<DWORD> readFailure{NO_ERROR};

int openFlags(DWORD access, DWORD creation)
{
    const bool reads = access & GENERIC_READ;
    const bool writes = access & GENERIC_WRITE;
    int flags = O_CLOEXEC;
    if (reads && writes)
        flags |= O_RDWR;
    else if (writes)
        flags |= O_WRONLY;
    else if (reads)
        flags |= O_RDONLY;
    else
        flags |= O_PATH;
    // Truncation waits until the share check has passed.
    if (creation == CREATE_ALWAYS)
        flags |= O_CREAT;
    return flags;
}

// A missing file in an existing directory is "file not found"; a missing
// directory on the way is "path not found".
DWORD missingError(const ResolvedPath& resolved)
{
    return resolved.parentExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

HANDLE failOpen(DWORD code)
{
    SetLastError(code);
    return INVALID_HANDLE_VALUE;
}

HANDLE openResolved(const ResolvedPath& resolved, DWORD access, DWORD shareMode, DWORD creation,
                    DWORD flags)
{
    // Everything the handle needs is allocated before a file may be created.
    std::unique_ptr<OpenFile> owned(new OpenFile{-1, access, shareMode, 0, 0});
    FileSlot slot = reserveFileSlot(owned.get());
    // Opening never waits for a peer, as on Windows: a FIFO opens at once
    // (non-blocking), and is then switched back to ordinary blocking I/O.
    const int openMode = openFlags(access, creation) | O_NONBLOCK;
    int fd = open(resolved.hostPath.c_str(), openMode, 0666);
    // A FIFO without a reader refuses a writer that will not wait. Wine
    // opens it all the same (GetFileType then tells a pipe), so whether a
    // reader happens to be there changes nothing here either.
    if (fd < 0 && errno == ENXIO && (openMode & O_ACCMODE) == O_WRONLY)
        fd = open(resolved.hostPath.c_str(), (openMode & ~O_ACCMODE) | O_RDWR, 0666);
    if (fd < 0)
        return failOpen(errno == ENOENT ? missingError(resolved) : errorFromErrno(errno));
    const int status = fcntl(fd, F_GETFL);
    if (status != -1)
        fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    struct stat info;
    if (fstat(fd, &info) != 0 || (S_ISDIR(info.st_mode) && !(flags & FILE_FLAG_BACKUP_SEMANTICS))) {
        close(fd);
        return failOpen(ERROR_ACCESS_DENIED);
    }
    OpenFile* file = owned.get();
    file->fd = fd;
    file->device = info.st_dev;
    file->inode = info.st_ino;
    if (!registerFile(std::move(slot))) {
        close(fd);
        return failOpen(ERROR_SHARING_VIOLATION);
    }
    owned.release();
    // Only regular files are truncated; a device such as /dev/full is not.
    if (creation == CREATE_ALWAYS && S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0) {
        const int error = errno;
        CloseHandle(file);
        return failOpen(errorFromErrno(error));
    }
    SetLastError(NO_ERROR);
    return file;
}

OpenFile* fileOrFail(HANDLE handle)
{
    OpenFile* file = findFile(handle);
    if (file == nullptr)
        SetLastError(ERROR_INVALID_HANDLE);
    return file;
}

// Common checks of ReadFile and WriteFile: a known handle, no overlapped
// I/O, a buffer, and the access right the transfer needs.
OpenFile* startTransfer(HANDLE handle, LPCVOID buffer, DWORD count, LPDWORD done,
                        LPOVERLAPPED overlapped, DWORD right)
{
    if (done != nullptr)
        *done = 0;
    OpenFile* file = fileOrFail(handle);
    if (file == nullptr)
        return nullptr;
    if (overlapped != nullptr || (buffer == nullptr && count != 0)) {
        fail(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!(file->access & right)) {
        fail(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return file;
}

DWORD failPointer(DWORD code)
{
    SetLastError(code);
    return INVALID_SET_FILE_POINTER;
}

} // namespace

extern "C" HANDLE WINAPI CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD shareMode,
                                     LPSECURITY_ATTRIBUTES, DWORD creationDisposition,
                                     DWORD flagsAndAttributes, HANDLE templateFile)
{
    if (fileName == nullptr || templateFile != nullptr
        || (creationDisposition != CREATE_ALWAYS && creationDisposition != OPEN_EXISTING))
        return failOpen(ERROR_INVALID_PARAMETER);
    if (creationDisposition == CREATE_ALWAYS && !(desiredAccess & GENERIC_WRITE))
        return failOpen(ERROR_ACCESS_DENIED);
    const ResolvedPath resolved = resolveWindowsPath(utf16ToUtf8(fileName));
    if (!resolved.valid)
        return failOpen(resolved.error);
    if (!resolved.hasComponents && !(flagsAndAttributes & FILE_FLAG_BACKUP_SEMANTICS))
        return failOpen(ERROR_PATH_NOT_FOUND);
    return openResolved(resolved, desiredAccess, shareMode, creationDisposition, flagsAndAttributes);
}

extern "C" BOOL WINAPI CloseHandle(HANDLE object)
{
    OpenFile* file = unregisterFile(object);
    if (file == nullptr)
        return fail(ERROR_INVALID_HANDLE);
    close(file->fd);
    delete file;
    return TRUE;
}

extern "C" BOOL WINAPI ReadFile(HANDLE handle, LPVOID buffer, DWORD bytesToRead,
                                LPDWORD bytesRead, LPOVERLAPPED overlapped)
{
    OpenFile* file = startTransfer(handle, buffer, bytesToRead, bytesRead, overlapped, GENERIC_READ);
    if (file == nullptr)
        return FALSE;
    if (const DWORD injected = readFailure.load())
        return fail(injected);
    DWORD total = 0;
    while (total < bytesToRead) {
        const ssize_t got = read(file->fd, static_cast<char*>(buffer) + total, bytesToRead - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failFromErrno(errno);
        if (got == 0)
            break;
        total += static_cast<DWORD>(got);
        if (bytesRead != nullptr)
            *bytesRead = total;
    }
    SetLastError(NO_ERROR);
    return TRUE;
}

extern "C" BOOL WINAPI WriteFile(HANDLE handle, LPCVOID buffer, DWORD bytesToWrite,
                                 LPDWORD bytesWritten, LPOVERLAPPED overlapped)
{
    OpenFile* file = startTransfer(handle, buffer, bytesToWrite, bytesWritten, overlapped, GENERIC_WRITE);
    if (file == nullptr)
        return FALSE;
    DWORD total = 0;
    while (total < bytesToWrite) {
        const ssize_t put = write(file->fd, static_cast<const char*>(buffer) + total, bytesToWrite - total);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return failFromErrno(errno);
        total += static_cast<DWORD>(put);
        if (bytesWritten != nullptr)
            *bytesWritten = total;
    }
    SetLastError(NO_ERROR);
    return TRUE;
}

extern "C" DWORD WINAPI SetFilePointer(HANDLE handle, LONG distanceToMove, PLONG distanceToMoveHigh,
                                       DWORD moveMethod)
{
    OpenFile* file = fileOrFail(handle);
    if (file == nullptr)
        return INVALID_SET_FILE_POINTER;
    const int whence = moveMethod == FILE_BEGIN ? SEEK_SET
                     : moveMethod == FILE_CURRENT ? SEEK_CUR
                     : moveMethod == FILE_END ? SEEK_END : -1;
    if (whence < 0)
        return failPointer(ERROR_INVALID_PARAMETER);
    // Without a high part the distance is a signed 32-bit value.
    const int64_t distance = distanceToMoveHigh == nullptr
        ? static_cast<int64_t>(distanceToMove)
        : static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(*distanceToMoveHigh)) << 32)
                               | static_cast<uint32_t>(distanceToMove));
    // The origin is found without moving the pointer: a refused move must
    // leave it where it was.
    off_t origin = 0;
    if (whence == SEEK_CUR) {
        origin = lseek(file->fd, 0, SEEK_CUR);
    } else if (whence == SEEK_END) {
        struct stat info;
        origin = fstat(file->fd, &info) == 0 ? info.st_size : -1;
    }
    if (origin < 0)
        return failPointer(errorFromErrno(errno));
    const int64_t target = static_cast<int64_t>(origin) + distance;
    if (target < 0)
        return failPointer(ERROR_NEGATIVE_SEEK);
    if (distanceToMoveHigh == nullptr && target > 0xFFFFFFFELL)
        return failPointer(ERROR_INVALID_PARAMETER);
    if (lseek(file->fd, static_cast<off_t>(target), SEEK_SET) < 0)
        return failPointer(errorFromErrno(errno));
    if (distanceToMoveHigh != nullptr)
        *distanceToMoveHigh = static_cast<LONG>(static_cast<uint64_t>(target) >> 32);
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(static_cast<uint64_t>(target) & 0xFFFFFFFFu);
}

// What kind of object a handle reads and writes: a file on disk (a
// directory too), a character device, or a pipe (FIFOs and sockets).
extern "C" DWORD WINAPI GetFileType(HANDLE handle)
{
    OpenFile* file = fileOrFail(handle);
    struct stat info;
    if (file == nullptr || fstat(file->fd, &info) != 0)
        return FILE_TYPE_UNKNOWN;
    SetLastError(NO_ERROR);
    if (S_ISCHR(info.st_mode))
        return FILE_TYPE_CHAR;
    if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))
        return FILE_TYPE_PIPE;
    return FILE_TYPE_DISK;
}

extern "C" DWORD WINAPI GetFileSize(HANDLE handle, LPDWORD fileSizeHigh)
{
    OpenFile* file = fileOrFail(handle);
    struct stat info;
    if (file == nullptr)
        return INVALID_FILE_SIZE;
    if (fstat(file->fd, &info) != 0) {
        failFromErrno(errno);
        return INVALID_FILE_SIZE;
    }
    const uint64_t size = static_cast<uint64_t>(info.st_size);
    if (fileSizeHigh != nullptr)
        *fileSizeHigh = static_cast<DWORD>(size >> 32);
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(size & 0xFFFFFFFFu);
}

extern "C" BOOL WINAPI GetFileTime(HANDLE handle, LPFILETIME creationTime, LPFILETIME lastAccessTime,
                                   LPFILETIME lastWriteTime)
{
    OpenFile* file = fileOrFail(handle);
    struct stat info;
    if (file == nullptr)
        return FALSE;
    if (fstat(file->fd, &info) != 0)
        return failFromErrno(errno);
    // POSIX keeps no creation time; the status-change time stands in for it.
    if (creationTime != nullptr)
        *creationTime = toFileTime(info.st_ctim);
    if (lastAccessTime != nullptr)
        *lastAccessTime = toFileTime(info.st_atim);
    if (lastWriteTime != nullptr)
        *lastWriteTime = toFileTime(info.st_mtim);
    return TRUE;
}

namespace k7r_standin {

void setReadFailure(unsigned int errorCode)
{
    readFailure.store(errorCode);
}

} // namespace k7r_standin

// Removes a file; a directory (or a device) is refused with access denied,
// as Windows refuses to delete either through this call.
extern "C" BOOL WINAPI DeleteFileW(LPCWSTR fileName)
{
    if (fileName == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ResolvedPath resolved = resolveWindowsPath(utf16ToUtf8(fileName));
    if (!resolved.valid) {
        SetLastError(resolved.error);
        return FALSE;
    }
    if (!resolved.exists) {
        SetLastError(missingError(resolved));
        return FALSE;
    }
    struct stat info;
    if (lstat(resolved.hostPath.c_str(), &info) != 0) {
        SetLastError(errorFromErrno(errno));
        return FALSE;
    }
    if (!S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (unlink(resolved.hostPath.c_str()) != 0) {
        SetLastError(errorFromErrno(errno));
        return FALSE;
    }
    SetLastError(NO_ERROR);
    return TRUE;
}

namespace {

// Puts "\\?\Z:" and the absolute host path, with "\" for "/", as UTF-16
// into out, as far as `capacity` units go. Returns the units of the whole
// path, without a terminating zero. Allocates nothing.
std::size_t putFinalPath(const char* hostPath, std::size_t length, WCHAR* out, std::size_t capacity)
{
    const char16_t prefix[] = {u'\\', u'\\', u'?', u'\\', static_cast<char16_t>(currentDrive), u':'};
    std::size_t units = 0;
    const auto put = [&](char16_t unit) {
        if (units < capacity)
            out[units] = unit;
        ++units;
    };
    for (const char16_t unit : prefix)
        put(unit);
    const auto* bytes = reinterpret_cast<const unsigned char*>(hostPath);
    for (std::size_t at = 0; at < length;) {
        std::size_t used = 0;
        long codePoint = decodeUtf8(bytes + at, length - at, used);
        at += used;
        if (codePoint < 0)
            codePoint = 0xFFFD;
        else if (codePoint == '/')
            codePoint = '\\';
        char16_t encoded[2];
        const std::size_t count = encodeUtf16(static_cast<char32_t>(codePoint), encoded);
        for (std::size_t k = 0; k < count; ++k)
            put(encoded[k]);
    }
    return units;
}

} // namespace

// The path of the file a handle has open, links followed, as Windows gives
// it for FILE_NAME_NORMALIZED | VOLUME_NAME_DOS: "\\?\Z:\dir\name". The kernel
// keeps that path for every open descriptor. Returns the units written
// without the terminating zero, or, when the buffer is too small, the size
// it needs with the terminating zero. Allocates nothing: a writer calls it
// to learn which file to remove should it fail.
extern "C" DWORD WINAPI GetFinalPathNameByHandleW(HANDLE handle, LPWSTR filePath, DWORD size,
                                                   DWORD flags)
{
    OpenFile* file = fileOrFail(handle);
    if (file == nullptr)
        return 0;
    if (flags != (FILE_NAME_NORMALIZED | VOLUME_NAME_DOS) || (filePath == nullptr && size != 0))
        return fail(ERROR_INVALID_PARAMETER);
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", file->fd);
    char hostPath[PATH_MAX];
    const ssize_t length = readlink(link, hostPath, sizeof hostPath);
    if (length <= 0 || length >= static_cast<ssize_t>(sizeof hostPath) || hostPath[0] != '/')
        return fail(ERROR_PATH_NOT_FOUND);
    const std::size_t units = putFinalPath(hostPath, static_cast<std::size_t>(length), filePath, size);
    if (units + 1 > size)
        return static_cast<DWORD>(units + 1);
    filePath[units] = 0;
    SetLastError(NO_ERROR);
    return static_cast<DWORD>(units);
}
