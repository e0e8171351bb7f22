#include "files/FileSystem.h"

#include "files/PathHelpers.h"

#include <algorithm>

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
    EnterCriticalSection(loaderLock);
    loaders.push_back(loader);
    std::sort(loaders.begin(), loaders.end(),
              [](const IFileLoader* a, const IFileLoader* b) { return a->priority < b->priority; });
    LeaveCriticalSection(loaderLock);
}

File* FileSystem::open(const char* path, FileMode mode)
{
    EnterCriticalSection(loaderLock);
    const bool isAbsolute = isAbsolutePath(path);
    File* file = nullptr;
    for (IFileLoader* loader : loaders) {
        file = loader->open(path, mode, isAbsolute);
        if (file != nullptr)
            break;
    }
    LeaveCriticalSection(loaderLock);
    return file;
}

void FileSystem::notifyError(const char* path, FileErrorKind kind)
{
    EnterCriticalSection(listenerLock);
    for (FileErrorListener* listener : listeners)
        listener->onFileError(path, kind);
    LeaveCriticalSection(listenerLock);
}
