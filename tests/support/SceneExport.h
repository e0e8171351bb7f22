// Exports a scene file of tests/scenes/ through k7rhost, for the end-to-end
// suites that compare sections (DocumentText.h picks them out).
#pragma once

#include "support/HostRunner.h"

#include <string>

namespace k7r_test {

// tests/scenes/ in the source tree, with its final "/".
std::string scenesDirectory();

struct SceneExport {
    HostResult result;
    std::string document;
};

// Loads `scene` (a file in tests/scenes/, or "" for a new scene) and runs
// "K7RExporter <flags> -f out.xml" in a fresh temporary directory.
SceneExport exportScene(const std::string& scene, const std::string& flags);

} // namespace k7r_test
