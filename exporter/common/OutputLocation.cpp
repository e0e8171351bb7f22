/*
 * Splits the output path into the directory and file name the passes use, and keeps the path as it
 * was given.
 */
#include "exporter/common/OutputLocation.h"

#include "files/PathHelpers.h"

#include <algorithm>

namespace k7r {

OutputLocation locateOutput(const std::string& path)
{
    OutputLocation location;
    location.path = path;
    // Only this copy is slashed; location.path keeps its backslashes for opening the file.
    std::string slashedPath = path;
    std::replace(slashedPath.begin(), slashedPath.end(), '\\', '/');
    getDirectory(slashedPath, location.directory);
    getFileName(slashedPath, location.fileName);
    return location;
}

} // namespace k7r
