/*
 * Implements File over a Windows handle. open maps a FileMode to CreateFileW arguments, and the
 * other methods check the handle before calling the matching Win32 function. Read failures that
 * mean corruption, and write failures that mean a full disk, go to the listeners of the
 * process-wide fileSystem; sharing violations go to the message sinks. The asynchronous pair runs
 * synchronously: beginAsyncRead does the read and keeps its count for finishAsyncRead.
 */
#include "files/NativeFile.h"

#include "files/FileSystem.h"
#include "files/LetterCaseCheck.h"
#include "files/MessageSink.h"
#include "files/WidePath.h"

namespace k7r {

namespace {

struct OpenArguments {
    DWORD access;
    DWORD shareMode;
    DWORD creation;
};

// An unknown mode gives a creation value of 0, which CreateFileW refuses.
OpenArguments argumentsFor(FileMode mode)
{
    switch (mode) {
    // Reading shares only with other readers, and both writing modes share only with other
    // writers. Only Write creates or truncates the file, so Append fails when the file is missing.
    case FileMode::Read: return {GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING};
    case FileMode::Write: return {GENERIC_WRITE, FILE_SHARE_WRITE, CREATE_ALWAYS};
    case FileMode::Append: return {GENERIC_WRITE, FILE_SHARE_WRITE, OPEN_EXISTING};
    }
    return {0, 0, 0};
}

void sendSharingViolation(const char* path)
{
    MessageSinkList& sinks = getMessageSinks();
    broadcastMessage(sinks, "Sharing violation on file ");
    broadcastMessage(sinks, path);
    broadcastMessage(sinks, " ... perhaps open in another program?\n");
}

uint64_t fileTimeValue(const FILETIME& time)
{
    // Joins the two 32-bit halves into one count of 100-ns intervals.
    return (static_cast<uint64_t>(time.dwHighDateTime) << 32) + time.dwLowDateTime;
}

} // namespace

NativeFile::~NativeFile()
{
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        handle = INVALID_HANDLE_VALUE;
    }
}

bool NativeFile::open(const char* filePath, FileMode mode)
{
    path = filePath;
    // Cleared before anything can fail, so that a failed open leaves isOpen false.
    handle = INVALID_HANDLE_VALUE;
    const OpenArguments arguments = argumentsFor(mode);
    // A path too long for the buffer fails as Windows fails a path too long.
    WCHAR widePath[widePathUnits];
    if (!toWidePath(filePath, widePath)) {
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return false;
    }
    handle = CreateFileW(widePath, arguments.access, arguments.shareMode, nullptr, arguments.creation,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Saved before sendSharingViolation, because the sink calls may change the last error.
        const DWORD error = GetLastError();
        if (error == ERROR_SHARING_VIOLATION)
            sendSharingViolation(filePath);
        // The reason stays the caller's to read.
        SetLastError(error);
        return false;
    }
    // Append opens the existing file and moves to its end, so that writes go after its current
    // content.
    if (mode == FileMode::Append)
        SetFilePointer(handle, 0, nullptr, FILE_END);
    // The warning never changes the result, not even when there is no
    // memory left to look the names up: the file is open, and its opener
    // must get it, so that it can remove a file it leaves unfinished.
    try {
        checkLetterCase(filePath);
    } catch (...) {
    }
    return true;
}

bool NativeFile::isOpen() const
{
    return handle != INVALID_HANDLE_VALUE;
}

int32_t NativeFile::read(void* buffer, uint32_t count)
{
    // Cleared before any check, so a failed read always leaves isEof false.
    eof = false;
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    DWORD got = 0;
    if (!ReadFile(handle, buffer, count, &got, nullptr)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_CORRUPT || error == ERROR_DISK_CORRUPT)
            fileSystem.notifyError(path.c_str(), FileErrorKind::Corrupt);
        return -1;
    }
    // A read that returns fewer bytes than asked counts as reaching the end. Asking for 100 bytes
    // with 40 left returns 40 and sets eof.
    eof = got != count;
    return static_cast<int32_t>(got);
}

int32_t NativeFile::write(const void* buffer, uint32_t count)
{
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    DWORD written = 0;
    if (!WriteFile(handle, buffer, count, &written, nullptr)) {
        if (GetLastError() == ERROR_DISK_FULL)
            fileSystem.notifyError(path.c_str(), FileErrorKind::DiskFull);
        return -1;
    }
    return static_cast<int32_t>(written);
}

bool NativeFile::seek(uint32_t position)
{
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // Without a high part the distance is signed: 2^31 and more is refused.
    const DWORD reached = SetFilePointer(handle, static_cast<LONG>(position), nullptr, FILE_BEGIN);
    if (reached == INVALID_SET_FILE_POINTER)
        return false;
    eof = reached < position;
    return true;
}

int32_t NativeFile::getSize() const
{
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    return static_cast<int32_t>(GetFileSize(handle, nullptr));
}

bool NativeFile::isEof() const
{
    return handle != INVALID_HANDLE_VALUE && eof;
}

uint64_t NativeFile::getModificationTime() const
{
    // Asks by path, not through the handle, so the time comes from a separate open of the file.
    return getFileModificationTime(path.c_str());
}

int32_t NativeFile::tell() const
{
    if (handle == INVALID_HANDLE_VALUE)
        return -1;
    // Moving by zero from the current position returns the position without changing it.
    const DWORD position = SetFilePointer(handle, 0, nullptr, FILE_CURRENT);
    return position == INVALID_SET_FILE_POINTER ? -1 : static_cast<int32_t>(position);
}

bool NativeFile::beginAsyncRead(void* buffer, uint32_t count)
{
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    // The read happens here, synchronously, and its count or -1 is kept for finishAsyncRead.
    asyncResult = read(buffer, count);
    return true;
}

bool NativeFile::finishAsyncRead(int32_t* count)
{
    *count = handle == INVALID_HANDLE_VALUE ? -1 : asyncResult;
    // Always reports completion. The count is the one kept by the earlier beginAsyncRead, or -1
    // when the file is not open.
    return true;
}

void NativeFile::describeTarget(FileTarget& target) const
{
    if (handle != INVALID_HANDLE_VALUE)
        target.describe(handle, path.c_str());
}

uint64_t getFileModificationTime(const char* path)
{
    WCHAR widePath[widePathUnits];
    if (!toWidePath(path, widePath))
        return 0;
    // Backup semantics lets a directory be opened. The broad share mode lets the time be read
    // while others hold the file open, even for writing or deletion.
    HANDLE file = CreateFileW(widePath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 0;
    FILETIME created, accessed, written;
    const BOOL ok = GetFileTime(file, &created, &accessed, &written);
    // Closed before the result is returned, so the handle never outlives the query.
    CloseHandle(file);
    return ok ? fileTimeValue(written) : 0;
}

} // namespace k7r
