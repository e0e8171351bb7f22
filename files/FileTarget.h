// What an open file writes to, as the system reports it once the file is
// open: after links have been followed, and without asking for the path
// again.
#pragma once

#include <windows.h>

#include <vector>

namespace k7r {

enum class FileTargetKind {
    Unknown,
    DiskFile,  // a file on a disk (or a share)
    Device,    // a character device, such as NUL
    Pipe,      // a pipe: a writer may wait on its reader
};

// Room for the path is reserved when the object is made, before the file is
// opened, so that describing the open file allocates nothing: running out of
// memory then cannot leave a file behind that nobody can name.
class FileTarget {
public:
    FileTarget();

    // Asks the system what `handle`, opened at the UTF-8 `openedPath`, has
    // open.
    void describe(HANDLE handle, const char* openedPath);

    FileTargetKind kind() const { return kind_; }
    // For a DiskFile, the path of the file itself, links followed
    // ("\\?\C:\out\level.xml"), zero-terminated. When the system cannot tell
    // it (Wine cannot past MAX_PATH), the path as it was opened; empty when
    // that cannot be converted either.
    const WCHAR* path() const { return path_.data(); }

private:
    FileTargetKind kind_ = FileTargetKind::Unknown;
    std::vector<WCHAR> path_;
};

} // namespace k7r
