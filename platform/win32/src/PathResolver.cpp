/*
 * Turns Windows-view paths into host paths. splitWindowsPath picks the host directory a path
 * starts from, normalComponents drops "." and ".." by name, and resolveWindowsPath walks the
 * remaining components. Where a component has no exact match on disk, it takes a case-insensitive
 * match from the directory listing. absoluteHostPath and toWindowsPath go the other way, putting
 * the current drive letter in front of an absolute host path.
 */
#include "PathResolver.h"

#include "CaseFold.h"
#include "DirectoryListing.h"
#include "DriveMap.h"

#include <k7r_standin/Win32StandIn.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace k7r_win32 {

namespace {

std::string joinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

bool entryExists(const std::string& path)
{
    struct stat info;
    // An empty path means the working directory. lstat counts a dangling link as an entry.
    return lstat(path.empty() ? "." : path.c_str(), &info) == 0;
}

bool isDirectory(const std::string& path)
{
    struct stat info;
    // stat follows links, so a link to a directory counts as a directory.
    return stat(path.empty() ? "." : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The stored name in dir that equals name ignoring case; the byte-wise
// smallest when several do, so the choice does not depend on listing order.
bool findStoredName(const std::string& dir, const std::string& name, std::string& stored)
{
    DirectoryListing listing(dir);
    if (!listing.isOpen())
        return false;
    const std::u32string wanted = foldName(name);
    bool found = false;
    while (const dirent* entry = listing.next()) {
        const std::string candidate = entry->d_name;
        if (foldName(candidate) != wanted)
            continue;
        // For example, "README" and "readme" fold alike; "README" is kept because capitals sort
        // first byte-wise.
        if (!found || candidate < stored)
            stored = candidate;
        found = true;
    }
    return found;
}

// Splits on "/" and removes "." and ".." by name. An absolute path cannot
// climb above its root; a relative one keeps its leading "..".
std::vector<std::string> normalComponents(const std::string& path, bool absolute)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        // For example, "a/../../b" gives [.., b] when relative and [b] when absolute.
        if (part != "..")
            parts.push_back(part);
        else if (!parts.empty() && parts.back() != "..")
            parts.pop_back();
        else if (!absolute)
            parts.push_back(part);
    }
    return parts;
}

// Characters that Windows refuses in a file or directory name: < > " | ?
// * and the control characters. A name with one of them names nothing.
bool hasReservedCharacter(const std::string& path)
{
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes at or above 0x80 pass, so non-ASCII UTF-8 names are allowed.
        if (byte < 0x20 || std::strchr("<>\"|?*", c) != nullptr)
            return true;
    }
    return false;
}

struct SplitPath {
    std::string base;  // host directory the components start from; "" = working directory
    std::string rest;  // what follows, "/"-separated
};

bool splitWindowsPath(const std::string& path, SplitPath& split, DWORD& error)
{
    if (path.size() >= 2 && path[0] == '/' && path[1] == '/') {
        error = ERROR_PATH_NOT_FOUND;  // network paths are not served
        return false;
    }
    if (path.size() >= 2 && path[1] == ':') {
        std::string root;
        if (!driveDirectory(path[0], root)) {
            error = ERROR_PATH_NOT_FOUND;
            return false;
        }
        const bool rooted = path.size() > 2 && path[2] == '/';
        // "C:x" is relative to the drive's current directory: the working
        // directory on the current drive, the root on any other.
        const bool onCurrent = (path[0] & ~0x20) == currentDrive;
        split.base = rooted || !onCurrent ? root : currentHostDirectory();
        split.rest = path.substr(2);
        return true;
    }
    if (!path.empty() && path[0] == '/') {
        driveDirectory(currentDrive, split.base);
        split.rest = path;
        return true;
    }
    split.rest = path;
    return true;
}

} // namespace

std::string currentHostDirectory()
{
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE while the buffer is too short, so the buffer doubles until the
    // directory fits; any other failure gives "/".
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

ResolvedPath resolveWindowsPath(const std::string& windowsPath)
{
    ResolvedPath result;
    std::string path = windowsPath;
    // Backslashes become slashes before any other check, so both separators are handled as one.
    std::replace(path.begin(), path.end(), '\\', '/');
    // "\\?\C:\x", the form GetFinalPathNameByHandleW gives, names C:\x.
    if (path.compare(0, 4, "//?/") == 0)
        path.erase(0, 4);
    if (hasReservedCharacter(path)) {
        result.error = ERROR_INVALID_NAME;
        return result;
    }
    SplitPath split;
    if (!splitWindowsPath(path, split, result.error))
        return result;
    result.valid = true;

    // An empty base marks a relative path, whose leading ".." is kept; with a base, ".." cannot
    // climb above it.
    const std::vector<std::string> parts = normalComponents(split.rest, !split.base.empty());
    result.hasComponents = !parts.empty();
    result.trailingSeparator = !path.empty() && path.back() == '/' && result.hasComponents;

    std::string current = split.base;
    // found stays true only while every component so far exists; once it turns false, no more
    // lookups are made and the remaining names are appended as given.
    bool found = split.base.empty() || isDirectory(split.base);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k + 1 == parts.size())
            result.parentExists = found;
        std::string name = parts[k];
        // An exact name is tried first; only when it is missing is the directory listed. For
        // example, "C:\Docs\A.TXT" can resolve to ".../docs/a.txt".
        if (found && name != ".." && !entryExists(joinPath(current, name))) {
            std::string stored;
            found = findStoredName(current, name, stored);
            if (found)
                name = stored;
        }
        current = joinPath(current, name);
    }
    result.exists = found;
    // A bare drive or root has no last component, so its parent is the base itself.
    if (!result.hasComponents)
        result.parentExists = found;
    result.hostPath = current;
    if (result.trailingSeparator)
        result.hostPath += '/';
    return result;
}

std::string absoluteHostPath(const std::string& hostPath)
{
    // For example, "a/../b" with working directory /w gives "/w/b".
    const bool absolute = !hostPath.empty() && hostPath[0] == '/';
    const std::string full = absolute ? hostPath : joinPath(currentHostDirectory(), hostPath);
    std::string out;
    for (const std::string& part : normalComponents(full, true))
        out += "/" + part;
    return out.empty() ? "/" : out;
}

} // namespace k7r_win32

namespace k7r_standin {

std::string toHostPath(const std::string& windowsPath)
{
    const k7r_win32::ResolvedPath resolved = k7r_win32::resolveWindowsPath(windowsPath);
    // An unresolvable path gives an empty string.
    return resolved.valid ? resolved.hostPath : std::string();
}

std::string toWindowsPath(const std::string& hostPath)
{
    std::string path = k7r_win32::absoluteHostPath(hostPath);
    std::replace(path.begin(), path.end(), '/', '\\');
    // For example, "/w/b" becomes "C:\w\b" when currentDrive is 'C'.
    return std::string(1, k7r_win32::currentDrive) + ":" + path;
}

} // namespace k7r_standin
