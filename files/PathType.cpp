#include "files/PathType.h"

#include "files/WidePath.h"

#include <windows.h>

namespace k7r {

PathType getPathType(const char* path)
{
    WCHAR widePath[widePathUnits];
    if (!toWidePath(path, widePath))
        return PathType::NotFound;
    int length = 0;
    while (widePath[length] != 0)
        ++length;
    if (length > 0 && widePath[length - 1] == u'/')
        widePath[length - 1] = 0;

    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widePath, &found);
    if (search == INVALID_HANDLE_VALUE)
        return PathType::NotFound;
    const DWORD hiddenKinds = FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE;
    PathType type = PathType::RegularFile;
    if (found.dwFileAttributes & hiddenKinds)
        type = PathType::NotFound;
    else if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        type = PathType::Directory;
    FindClose(search);
    return type;
}

} // namespace k7r
