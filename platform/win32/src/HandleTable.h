// The handles this process holds open. A HANDLE is the address of its
// record; a call with an address that is not in the table is refused with
// ERROR_INVALID_HANDLE. Also enforces share modes between open files.
#pragma once

#include <windows.h>

#include <sys/types.h>

#include <set>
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

// The table's entry for a file, made before the file is opened: once a
// file may have been created, registering it allocates nothing, so that
// CreateFileW never leaves a file behind when memory runs out.
using FileSlot = std::set<OpenFile*>::node_type;
FileSlot reserveFileSlot(OpenFile* file);

// Registers the file of the slot unless an open handle on the same file
// forbids the access it asks for, or it forbids an access that one already
// has; false (a sharing violation) in that case.
bool registerFile(FileSlot&& slot);
OpenFile* findFile(HANDLE handle);
// Removes the handle from the table; null when it was not there.
OpenFile* unregisterFile(HANDLE handle);

void registerSearch(OpenSearch* search);
OpenSearch* unregisterSearch(HANDLE handle);

} // namespace k7r_win32
