#include "DriveMap.h"

#include <k7r_standin/Win32StandIn.h>

#include <cctype>
#include <map>
#include <mutex>

namespace {

struct Drives {
    std::mutex mutex;
    std::map<char, std::string> directories{{'Z', "/"}};
};

Drives& drives()
{
    static Drives instance;
    return instance;
}

char upper(char letter)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

} // namespace

namespace k7r_win32 {

bool driveDirectory(char letter, std::string& hostDirectory)
{
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.mutex);
    const auto found = d.directories.find(upper(letter));
    if (found == d.directories.end())
        return false;
    hostDirectory = found->second;
    return true;
}

} // namespace k7r_win32

namespace k7r_standin {

void mapDrive(char letter, const std::string& hostDirectory)
{
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.mutex);
    d.directories[upper(letter)] = hostDirectory.empty() ? "/" : hostDirectory;
}

void unmapDrive(char letter)
{
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.mutex);
    d.directories.erase(upper(letter));
}

} // namespace k7r_standin
