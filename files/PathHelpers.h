// Path helpers on 8-bit strings. Inside the exporter "/" is the only
// directory separator; callers turn backslashes into "/" before calling.
#pragma once

#include <string>

namespace k7r {

// True for "C:/x", "C:x", "x:" and anything that starts with two backslashes;
// a path that starts with "/" is relative.
bool isAbsolutePath(const char* text);

// out becomes path up to and including its last "/"; without a "/" out is
// left as it was.
void getDirectory(const std::string& path, std::string& out);

// out becomes what follows the last "/" of path (empty when path ends with
// "/"), or the whole path when it has no "/".
void getFileName(const std::string& path, std::string& out);

// Expresses path relative to baseDir. baseDir is already lower-case and
// lowerPath is the lower-case copy of path (same length); the result keeps
// path's own letter case. out may be the same object as path. Returns false,
// leaving out untouched, when no relative path can be formed.
bool makeRelativePath(const std::string& baseDir, const std::string& lowerPath,
                      const std::string& path, std::string& out);

} // namespace k7r
