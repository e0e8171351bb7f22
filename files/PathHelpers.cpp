#include "files/PathHelpers.h"

#include <algorithm>
#include <cstddef>

namespace k7r {

bool isAbsolutePath(const char* text)
{
    if (text[0] == '\0')
        return false;
    return text[1] == ':' || (text[0] == '\\' && text[1] == '\\');
}

void getDirectory(const std::string& path, std::string& out)
{
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        out = path.substr(0, slash + 1);
}

void getFileName(const std::string& path, std::string& out)
{
    const std::size_t slash = path.rfind('/');
    out = slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

std::size_t commonPrefixLength(const std::string& a, const std::string& b)
{
    const std::size_t limit = std::min(a.size(), b.size());
    std::size_t i = 0;
    while (i < limit && a[i] == b[i])
        ++i;
    return i;
}

} // namespace

bool makeRelativePath(const std::string& baseDir, const std::string& lowerPath,
                      const std::string& path, std::string& out)
{
    if (lowerPath.compare(0, baseDir.size(), baseDir) == 0) {
        out = path.substr(std::min(baseDir.size(), path.size()));
        return true;
    }
    // The directory both paths share ends at the last "/" strictly before
    // the first difference; a "/" at the difference itself belongs to a
    // component that only lowerPath has (base "a/ab/" and path "a/a/x").
    const std::size_t differ = commonPrefixLength(baseDir, lowerPath);
    if (differ == 0)
        return false;
    const std::size_t shared = lowerPath.rfind('/', differ - 1);
    if (shared == std::string::npos || shared == 0)
        return false;

    const std::size_t rest = shared + 1;
    const std::size_t levels =
        static_cast<std::size_t>(std::count(baseDir.begin() + static_cast<std::ptrdiff_t>(rest),
                                            baseDir.end(), '/'));
    std::string result;
    for (std::size_t k = 0; k < levels; ++k)
        result += "../";
    result += path.substr(std::min(rest, path.size()));
    out = result;
    return true;
}

} // namespace k7r
