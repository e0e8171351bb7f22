#include "exporter/command/SceneBaseName.h"

namespace k7r {

void getSceneBaseName(const std::string& scenePath, std::string& out)
{
    const std::string::size_type slash = scenePath.rfind('/');
    const std::string::size_type start = slash == std::string::npos ? 0 : slash + 1;

    std::string::size_type end = scenePath.rfind('.');
    // A "." in a directory part, or none at all, leaves the name unshortened.
    if (end == std::string::npos || end < start)
        end = scenePath.size();

    out = scenePath.substr(start, end - start);
}

} // namespace k7r
