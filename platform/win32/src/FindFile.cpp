// FindFirstFileW and FindClose: the first entry that a path or a pattern
// ("*" and "?" in its last component) names, with its name as stored.
#include "CaseFold.h"
#include "DirectoryListing.h"
#include "FileTimes.h"
#include "HandleTable.h"
#include "LastError.h"
#include "PathAttributes.h"
#include "PathResolver.h"
#include "Utf8.h"
#include "Wildcard.h"

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <cstring>
#include <vector>

using namespace k7r_win32;

namespace {

struct Entry {
    std::string hostPath;
    std::string name;
};

HANDLE failSearch(DWORD code)
{
    SetLastError(code);
    return INVALID_HANDLE_VALUE;
}

std::string joinHost(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// Names of a directory in the order NTFS lists them (case-insensitive
// order), without "." and ".." at a drive's root.
std::vector<std::string> listDirectory(const std::string& dir, bool isDriveRoot)
{
    std::vector<std::string> names;
    DirectoryListing listing(dir);
    if (!listing.isOpen())
        return names;
    while (const dirent* entry = listing.next()) {
        const std::string name = entry->d_name;
        if (!(isDriveRoot && (name == "." || name == "..")))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::u32string fa = foldName(a), fb = foldName(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

DWORD findPattern(const std::string& dirPart, const std::string& pattern, Entry& found)
{
    const ResolvedPath dir = resolveWindowsPath(dirPart);
    if (!dir.valid)
        return dir.error;
    struct stat info;
    if (!dir.exists || stat(dir.hostPath.empty() ? "." : dir.hostPath.c_str(), &info) != 0
        || !S_ISDIR(info.st_mode))
        return ERROR_PATH_NOT_FOUND;
    const bool isDriveRoot = !dir.hasComponents && !dirPart.empty();
    for (const std::string& name : listDirectory(dir.hostPath, isDriveRoot)) {
        if (matchesWildcard(name, pattern)) {
            found = {joinHost(dir.hostPath, name), name};
            return NO_ERROR;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

DWORD findName(const std::string& path, Entry& found)
{
    const ResolvedPath resolved = resolveWindowsPath(path);
    if (!resolved.valid)
        return resolved.error;
    if (!resolved.exists || !resolved.hasComponents)
        return resolved.parentExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    // "." and ".." were removed by name, as Windows normalises a path before
    // it searches: "Data/." finds the folder Data itself.
    found.hostPath = resolved.hostPath;
    found.name = resolved.hostPath.substr(resolved.hostPath.rfind('/') + 1);
    return NO_ERROR;
}

// A file carries ARCHIVE, as every file that Windows creates or changes
// does; NORMAL stands only for no attribute at all, which never occurs here.
DWORD attributesOf(const Entry& entry, const struct stat& info)
{
    DWORD attributes = S_ISDIR(info.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_ARCHIVE;
    if (entry.name[0] == '.' && entry.name != "." && entry.name != "..")
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    attributes |= markedAttributes(absoluteHostPath(entry.hostPath));
    return attributes;
}

bool describe(const Entry& entry, WIN32_FIND_DATAW& data)
{
    struct stat info;
    if (stat(entry.hostPath.c_str(), &info) != 0 && lstat(entry.hostPath.c_str(), &info) != 0)
        return false;
    std::memset(&data, 0, sizeof data);
    data.dwFileAttributes = attributesOf(entry, info);
    data.ftCreationTime = toFileTime(info.st_ctim);
    data.ftLastAccessTime = toFileTime(info.st_atim);
    data.ftLastWriteTime = toFileTime(info.st_mtim);
    const uint64_t size = S_ISDIR(info.st_mode) ? 0 : static_cast<uint64_t>(info.st_size);
    data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
    data.nFileSizeLow = static_cast<DWORD>(size & 0xFFFFFFFFu);
    const std::u16string name = utf8ToUtf16(entry.name);
    const std::size_t units = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(units), data.cFileName);
    return true;
}

} // namespace

extern "C" HANDLE WINAPI FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findData)
{
    if (fileName == nullptr || findData == nullptr)
        return failSearch(ERROR_INVALID_PARAMETER);
    std::string path = utf16ToUtf8(fileName);
    std::replace(path.begin(), path.end(), '\\', '/');
    std::size_t cut = path.rfind('/');
    if (cut == std::string::npos && path.size() >= 2 && path[1] == ':')
        cut = 1;  // "C:name": the name follows the drive
    const std::string dirPart = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    const std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
    // An empty text names no path at all; a path that ends in a separator
    // or a bare drive names no entry.
    if (path.empty())
        return failSearch(ERROR_PATH_NOT_FOUND);
    if (last.empty())
        return failSearch(ERROR_FILE_NOT_FOUND);

    Entry entry;
    const DWORD error = hasWildcard(last) ? findPattern(dirPart, last, entry) : findName(path, entry);
    if (error != NO_ERROR)
        return failSearch(error);
    if (!describe(entry, *findData))
        return failSearch(ERROR_FILE_NOT_FOUND);
    std::unique_ptr<OpenSearch> search(new OpenSearch{path});
    registerSearch(search.get());
    SetLastError(NO_ERROR);
    return search.release();
}

extern "C" BOOL WINAPI FindClose(HANDLE findFile)
{
    OpenSearch* search = unregisterSearch(findFile);
    if (search == nullptr)
        return fail(ERROR_INVALID_HANDLE);
    delete search;
    return TRUE;
}
