#include "files/FileSystem.h"

#include "files/PathHelpers.h"

#include <algorithm>
#include <memory>

namespace k7r {

FileSystem fileSystem;

namespace {

CRITICAL_SECTION* createLock()
{
    auto* lock = new CRITICAL_SECTION;
    InitializeCriticalSection(lock);
    return lock;
}

void destroyLock(CRITICAL_SECTION* lock)
{
    DeleteCriticalSection(lock);
    delete lock;
}

// Holds a critical section for one scope, so that an exception thrown inside
// (out of memory) does not leave it held.
class ScopedLock {
public:
    explicit ScopedLock(CRITICAL_SECTION* lock) : lock(lock) { EnterCriticalSection(lock); }
    ~ScopedLock() { LeaveCriticalSection(lock); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    CRITICAL_SECTION* lock;
};

} // namespace

FileSystem::FileSystem() : loaderLock(createLock()), listenerLock(createLock())
{
}

// Runs at unload; takes no lock.
FileSystem::~FileSystem()
{
    for (IFileLoader* loader : loaders)
        delete loader;
    destroyLock(listenerLock);
    destroyLock(loaderLock);
    std::vector<IFileLoader*>().swap(loaders);
    std::vector<FileErrorListener*>().swap(listeners);
}

void FileSystem::addLoader(IFileLoader* loader)
{
    // The registry owns the loader from the call on: one it cannot store is
    // deleted before the failure goes on.
    std::unique_ptr<IFileLoader> owned(loader);
    ScopedLock hold(loaderLock);
    loaders.push_back(loader);
    owned.release();
    std::sort(loaders.begin(), loaders.end(),
              [](const IFileLoader* a, const IFileLoader* b) { return a->priority < b->priority; });
}

File* FileSystem::open(const char* path, FileMode mode)
{
    ScopedLock hold(loaderLock);
    const bool isAbsolute = isAbsolutePath(path);
    for (IFileLoader* loader : loaders) {
        if (File* file = loader->open(path, mode, isAbsolute))
            return file;
    }
    return nullptr;
}

void FileSystem::notifyError(const char* path, FileErrorKind kind)
{
    ScopedLock hold(listenerLock);
    for (FileErrorListener* listener : listeners)
        listener->onFileError(path, kind);
}

} // namespace k7r
