// Exports a scene of tests/scenes/ through k7rhost and picks sections out of
// the document.
#pragma once

#include "support/DocumentText.h"
#include "support/HostRunner.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace k7r_test {

// tests/scenes/ in the source tree, with a final "/".
std::string testScenesDirectory();

struct SceneExport {
    HostResult result;
    // The document, or empty when none was written.
    std::string document;
};

// Runs "K7RExporter <flags> -f out.xml" on tests/scenes/<scene> (a new scene
// when `scene` is empty) in a temporary directory, with the fault check on.
SceneExport exportTestScene(const std::string& scene, const std::string& flags);

// The same for a scene file anywhere (a test's own variant of a scene).
SceneExport exportSceneFile(const std::string& scenePath, const std::string& flags);

// The export itself, in `dir`, which the caller keeps to look at what else
// the export wrote: "K7RExporter <flags> -f <documentFile>" on the scene file
// `scenePath` (a new scene when empty), with the fault check on; the document
// is read back from documentFile in `dir`. `outputArgument`, when given, is
// what follows "-f" instead: another spelling of the same file (absolute,
// with backslashes).
SceneExport exportSceneIn(const TempDir& dir, const std::string& scenePath,
                          const std::string& flags, const std::string& documentFile = "out.xml",
                          const std::string& outputArgument = std::string());

// One export of a test scene whose section is compared with an expected file.
struct SectionRun {
    const char* name;      // test label
    const char* scene;     // scene file in tests/scenes/, or "" for a new scene
    const char* flags;     // export flags before "-f"
    const char* expected;  // expected section in tests/scenes/
};

// ctest lists each run by its label rather than by its bytes.
void PrintTo(const SectionRun& run, std::ostream* out);
std::string sectionRunName(const ::testing::TestParamInfo<SectionRun>& info);

// Exports the run's scene and expects a successful export, a well-formed
// document and the section `name` exactly as the expected file holds it.
void expectSectionMatches(const SectionRun& run, const std::string& name);

} // namespace k7r_test
