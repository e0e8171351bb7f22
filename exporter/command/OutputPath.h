// The document's output path as the command resolves it.
#pragma once

#include <string>

namespace k7r {

// Turns the "-f" argument into the document's path: every "$" becomes "/"
// (a path can then be passed where "/" is awkward to type), and a relative
// path is put after the current directory, with "/" as the separator. When
// the path is relative the info "CWD: <directory>\n" is shown first, with the
// directory as the system reports it. When the current directory cannot be
// queried the path stays relative.
std::string resolveOutputPath(const std::string& argument);

} // namespace k7r
