// The process-wide registry of file loaders and error listeners. The one
// instance, fileSystem, is built when the library is loaded and torn down
// when it is unloaded; it owns its loaders, not its listeners.
#pragma once

#include "files/File.h"
#include "files/FileErrorListener.h"
#include "files/FileMode.h"
#include "files/IFileLoader.h"

#include <windows.h>

#include <vector>

namespace k7r {

class FileSystem {
public:
    FileSystem();
    ~FileSystem();
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;

    // Takes ownership of a non-null loader and keeps the list sorted by
    // ascending priority.
    void addLoader(IFileLoader* loader);
    // The first file a loader opens, or null; the caller deletes it.
    File* open(const char* path, FileMode mode);
    void notifyError(const char* path, FileErrorKind kind);

    std::vector<IFileLoader*> loaders;
    std::vector<FileErrorListener*> listeners;
    CRITICAL_SECTION* loaderLock;
    CRITICAL_SECTION* listenerLock;
};

extern FileSystem fileSystem;

} // namespace k7r
