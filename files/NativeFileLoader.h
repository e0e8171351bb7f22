// The loader over the local disk: relative paths are taken below a base
// path, and a path prefix can be redirected to another place when the
// redirected file exists there.
#pragma once

#include "files/IFileLoader.h"

#include <string>

namespace k7r {

class NativeFileLoader : public IFileLoader {
public:
    NativeFileLoader(const char* basePath, uint32_t priority);

    File* open(const char* path, FileMode mode, bool isAbsolute) override;
    bool exists(const char* path, bool isAbsolute) override;
    void replaceBasePath(const char* oldBase, const char* newBase) override;
    void setRedirect(const char* fromPrefix, const char* toPrefix) override;

private:
    // The path itself when absolute, else basePath followed by it.
    std::string fullPath(const char* path, bool isAbsolute) const;
    // The redirected form of a full path when the redirected file exists.
    bool existingRedirect(const std::string& full, std::string& candidate) const;

    std::string basePath;
    std::string redirectFrom;
    std::string redirectTo;
    bool redirectEnabled = false;
};

} // namespace k7r
