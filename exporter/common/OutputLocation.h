// The document's output path in the forms the export works with, computed
// once by the command for every pass and for the shapes file.
#pragma once

#include <string>

namespace k7r {

struct OutputLocation {
    // The path the document is opened at, as the command resolved it:
    // absolute unless the current directory was unknown.
    std::string path;
    // The same path with "/" for every backslash: inside the exporter "/" is
    // the only separator, so names and directories are taken from this form
    // (an output path given as "C:\out\level.xml", usual from scripts, still
    // names its directory).
    std::string slashedPath;
    // slashedPath up to and including its last "/"; empty when it has none.
    std::string directory;
    // What follows the directory: the document's file name.
    std::string fileName;
};

OutputLocation locateOutput(const std::string& path);

} // namespace k7r
