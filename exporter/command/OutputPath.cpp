#include "exporter/command/OutputPath.h"

#include "files/PathHelpers.h"

#include <maya/MGlobal.h>
#include <maya/MString.h>

#include <direct.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace k7r {

namespace {

// The current directory, however long it is: given no buffer, _getcwd
// allocates one of the size the directory needs.
bool queryCurrentDirectory(std::string& directory)
{
    std::unique_ptr<char, decltype(&std::free)> buffer(_getcwd(nullptr, 0), &std::free);
    if (!buffer)
        return false;
    directory = buffer.get();
    return true;
}

std::string prependDirectory(std::string directory, const std::string& path)
{
    std::replace(directory.begin(), directory.end(), '\\', '/');
    const bool directoryEndsWithSlash = !directory.empty() && directory.back() == '/';
    const bool pathStartsWithSlash = !path.empty() && path.front() == '/';
    if (!directoryEndsWithSlash && !pathStartsWithSlash)
        directory += '/';
    return directory + path;
}

} // namespace

std::string resolveOutputPath(const std::string& argument)
{
    std::string path = argument;
    std::replace(path.begin(), path.end(), '$', '/');
    if (isAbsolutePath(path.c_str()))
        return path;

    std::string directory;
    if (!queryCurrentDirectory(directory))
        return path;
    MGlobal::displayInfo(MString(("CWD: " + directory + "\n").c_str()));
    return prependDirectory(directory, path);
}

} // namespace k7r
