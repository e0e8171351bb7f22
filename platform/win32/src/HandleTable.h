// The handles this process holds open. A HANDLE is the address of its
// record; a call with an address that is not in the table is refused with
// ERROR_INVALID_HANDLE. Also enforces share modes between open files.
#pragma once

#include <windows.h>

#include <sys/types.h>

#include <string>

namespace k7r_win32 {

struct OpenFile {
    int fd = -1;
    DWORD access = 0;
    DWORD shareMode = 0;
    dev_t device = 0;
    ino_t inode = 0;
};

struct OpenSearch {
    std::string pattern;
};

// Registers the file unless an open handle on the same file forbids the
// access it asks for, or it forbids an access that one already has; false
// (a sharing violation) in that case.
bool registerFile(OpenFile* file);
OpenFile* findFile(HANDLE handle);
// Removes the handle from the table; null when it was not there.
OpenFile* unregisterFile(HANDLE handle);

void registerSearch(OpenSearch* search);
OpenSearch* unregisterSearch(HANDLE handle);

} // namespace k7r_win32
