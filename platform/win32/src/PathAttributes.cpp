/*
 * Holds attribute marks for paths in a single map behind a mutex. setPathAttributes keys each mark
 * by the absolute host path that its Windows path resolves to, so markedAttributes finds the mark
 * only when it is given a key built the same way by absoluteHostPath.
 */
#include "PathAttributes.h"

#include "PathResolver.h"

#include <k7r_standin/Win32StandIn.h>

#include <map>
#include <mutex>

namespace {

struct Marks {
    std::mutex mutex;
    std::map<std::string, DWORD> attributes;
};

Marks& marks()
{
    static Marks instance;
    return instance;
}

} // namespace

namespace k7r_win32 {

DWORD markedAttributes(const std::string& absoluteHostPath)
{
    Marks& m = marks();
    std::lock_guard<std::mutex> guard(m.mutex);
    const auto found = m.attributes.find(absoluteHostPath);
    return found == m.attributes.end() ? 0 : found->second;
}

} // namespace k7r_win32

namespace k7r_standin {

void setPathAttributes(const std::string& windowsPath, unsigned int attributes)
{
    const std::string key =
        k7r_win32::absoluteHostPath(k7r_win32::resolveWindowsPath(windowsPath).hostPath);
    Marks& m = marks();
    std::lock_guard<std::mutex> guard(m.mutex);
    // Zero erases the entry, so the map holds only nonzero marks and a 0 from markedAttributes
    // means none.
    if (attributes == 0)
        m.attributes.erase(key);
    else
        m.attributes[key] = attributes;
}

void clearPathAttributes()
{
    Marks& m = marks();
    std::lock_guard<std::mutex> guard(m.mutex);
    m.attributes.clear();
}

} // namespace k7r_standin
