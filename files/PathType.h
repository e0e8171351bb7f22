// What a path names on disk.
#pragma once

namespace k7r {

enum class PathType {
    NotFound = 0,
    RegularFile = 1,
    Directory = 2,
};

// A UTF-8 path (one trailing "/" allowed) or a search pattern with "*" or
// "?" in its last component, which describes the first entry it matches.
// System, temporary and offline entries count as not found.
PathType getPathType(const char* path);

} // namespace k7r
