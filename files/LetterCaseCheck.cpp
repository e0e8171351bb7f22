#include "files/LetterCaseCheck.h"

#include "files/MessageSink.h"
#include "files/WidePath.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace k7r {

namespace {

constexpr std::size_t prefixBytes = 260;

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// Where the walk starts: the first separator of a drive or network path
// (the drive alone is never looked up), the first byte of any other path.
// False when there is nothing to walk.
bool startOfWalk(const char* path, std::size_t& position)
{
    const bool absolute = path[0] != '\0' && (path[1] == ':' || (path[0] == '\\' && path[1] == '\\'));
    position = 0;
    if (absolute) {
        const std::size_t separator = std::strcspn(path, "/\\");
        if (path[separator] == '\0')
            return false;
        position = separator;
    }
    return path[position] != '\0';
}

bool isParentComponent(const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (length < 2 || std::strcmp(prefix + length - 2, "..") != 0)
        return false;
    return length == 2 || isSeparator(prefix[length - 3]);
}

const char* lastComponent(const char* prefix)
{
    const char* last = prefix;
    for (const char* c = prefix; *c != '\0'; ++c) {
        if (isSeparator(*c))
            last = c + 1;
    }
    return last;
}

bool sameUnits(const WCHAR* a, const WCHAR* b)
{
    for (; *a != 0 || *b != 0; ++a, ++b) {
        if (*a != *b)
            return false;
    }
    return true;
}

void sendWarning(const char* path)
{
    MessageSinkList& sinks = getMessageSinks();
    broadcastMessage(sinks, "Warning: Loading file with invalid case '");
    broadcastMessage(sinks, path);
    broadcastMessage(sinks, "'.\n");
}

// True when the stored name of the entry differs in letter case from the
// last component of prefix. A component that cannot be converted or found
// counts as matching.
bool storedNameDiffers(const char* prefix)
{
    WCHAR widePrefix[widePathUnits];
    if (!toWidePath(prefix, widePrefix))
        return false;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(widePrefix, &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    // The search is closed at once: only its first entry is needed.
    FindClose(search);
    WCHAR wideName[widePathUnits];
    return toWidePath(lastComponent(prefix), wideName) && !sameUnits(wideName, found.cFileName);
}

} // namespace

void checkLetterCase(const char* path)
{
    std::size_t position = 0;
    if (!startOfWalk(path, position))
        return;
    do {
        ++position;
        while (path[position] != '\0' && !isSeparator(path[position]))
            ++position;
        char prefix[prefixBytes];
        const std::size_t length = std::min(position, prefixBytes - 1);
        std::memcpy(prefix, path, length);
        prefix[length] = '\0';
        if (!isParentComponent(prefix) && storedNameDiffers(prefix)) {
            sendWarning(path);
            return;
        }
    } while (path[position] != '\0');
}

} // namespace k7r
