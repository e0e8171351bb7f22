// The document's output path in the forms the export works with, computed
// once by the command for every pass and for the shapes file.
#pragma once

#include <string>

namespace k7r {

struct OutputLocation {
    // The path the document is opened at, as the command resolved it:
    // absolute unless the current directory was unknown.
    std::string path;
    // The path up to and including its last separator, written "/"; empty
    // when it has none. Inside the exporter "/" is the only separator, so
    // every backslash counts as one (an output path given as
    // "C:\out\level.xml", usual from scripts, still names its directory).
    std::string directory;
    // What follows the directory: the document's file name.
    std::string fileName;
};

OutputLocation locateOutput(const std::string& path);

} // namespace k7r
