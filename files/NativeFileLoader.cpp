/*
 * Opens local files for the registry. A path becomes full by prefixing the base path unless it is
 * absolute. A redirect then swaps the from-prefix for the to-prefix, but only when the redirected
 * file exists. open and exists follow the same order, so a redirected file that is missing falls
 * back to the unredirected path.
 */
#include "files/NativeFileLoader.h"

#include <memory>

#include "files/NativeFile.h"
#include "files/PathType.h"

namespace k7r {

NativeFileLoader::NativeFileLoader(const char* base, uint32_t priority)
    : IFileLoader(priority), basePath(base)
{
}

std::string NativeFileLoader::fullPath(const char* path, bool isAbsolute) const
{
    // Plain concatenation, so the base must end with its own separator: "data/" and "a.txt" give
    // "data/a.txt".
    return isAbsolute ? std::string(path) : basePath + path;
}

bool NativeFileLoader::existingRedirect(const std::string& full, std::string& candidate) const
{
    // A full path equal to the prefix itself is never redirected.
    if (!redirectEnabled || full.size() <= redirectFrom.size()
        || full.compare(0, redirectFrom.size(), redirectFrom) != 0)
        return false;
    // With the prefix "C:\game\" redirected to "D:\mod\", the path "C:\game\a.xml" gives
    // "D:\mod\a.xml".
    candidate = redirectTo + full.substr(redirectFrom.size());
    return getPathType(candidate.c_str()) == PathType::RegularFile;
}

File* NativeFileLoader::open(const char* path, FileMode mode, bool isAbsolute)
{
    std::string full = fullPath(path, isAbsolute);
    std::string candidate;
    if (existingRedirect(full, candidate))
        full = candidate;
    // Held until it is handed over, so an exception while opening frees it.
    std::unique_ptr<NativeFile> file(new NativeFile);
    if (!file->open(full.c_str(), mode))
        return nullptr;
    return file.release();
}

bool NativeFileLoader::exists(const char* path, bool isAbsolute)
{
    const std::string full = fullPath(path, isAbsolute);
    std::string candidate;
    return existingRedirect(full, candidate) || getPathType(full.c_str()) == PathType::RegularFile;
}

void NativeFileLoader::replaceBasePath(const char* oldBase, const char* newBase)
{
    // Only an exact match replaces the base; any other old base leaves it unchanged.
    if (basePath == oldBase)
        basePath = newBase;
}

void NativeFileLoader::setRedirect(const char* fromPrefix, const char* toPrefix)
{
    redirectFrom = fromPrefix;
    redirectTo = toPrefix;
    // Each call replaces the previous redirect, so only one is held at a time.
    redirectEnabled = true;
}

} // namespace k7r
