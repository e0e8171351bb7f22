#include "exporter/common/OutputLocation.h"

#include "files/PathHelpers.h"

#include <algorithm>

namespace k7r {

OutputLocation locateOutput(const std::string& path)
{
    OutputLocation location;
    location.path = path;
    location.slashedPath = path;
    std::replace(location.slashedPath.begin(), location.slashedPath.end(), '\\', '/');
    getDirectory(location.slashedPath, location.directory);
    getFileName(location.slashedPath, location.fileName);
    return location;
}

} // namespace k7r
