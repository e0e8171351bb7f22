// Exports a scene file of tests/scenes/ through k7rhost and picks sections
// out of the document, for the end-to-end suites that compare sections.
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

// From "  <Name>\n" through "  </Name>\n"; empty when the section is absent,
// the rest of the document when it is not closed.
std::string sectionText(const std::string& document, const std::string& name);

// How often `part` occurs in `text` (overlapping occurrences included).
std::size_t countOccurrences(const std::string& text, const std::string& part);

} // namespace k7r_test
