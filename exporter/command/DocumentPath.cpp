#include "exporter/command/DocumentPath.h"

#ifndef _WIN32
#include <k7r_standin/Win32StandIn.h>
#endif

std::string documentPath(const std::string& windowsPath)
{
#ifdef _WIN32
    return windowsPath;
#else
    return k7r_standin::toHostPath(windowsPath);
#endif
}
