// A source of files with a priority; lower priorities are asked first.
#pragma once

#include "files/File.h"
#include "files/FileMode.h"

#include <cstdint>

namespace k7r {

class IFileLoader {
public:
    explicit IFileLoader(uint32_t priority) : priority(priority) {}
    virtual ~IFileLoader() = default;
    // A new File that the caller owns, or null when this loader does not
    // open the path.
    virtual File* open(const char* path, FileMode mode, bool isAbsolute) = 0;
    virtual bool exists(const char* path, bool isAbsolute) = 0;
    virtual void replaceBasePath(const char* oldBase, const char* newBase) = 0;
    virtual void setRedirect(const char* fromPrefix, const char* toPrefix) = 0;

    uint32_t priority;
};

} // namespace k7r
