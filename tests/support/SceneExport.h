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

// One run of "K7RExporter <flags> -f <documentFile>" through k7rhost.
struct ExportRequest {
    // The scene file, absolute or in the run's directory; empty: a new scene.
    std::string scenePath;
    // The command's flags before "-f".
    std::string flags;
    // The document, in the run's directory; read back after the run.
    std::string documentFile = "out.xml";
    // When given, what follows "-f" instead of documentFile: another spelling
    // of the same file (absolute, with backslashes).
    std::string outputArgument{};
    // When >= 0, the stack of k7rhost's main thread in bytes.
    long long stackLimit = -1;
};

// The export itself, in `dir`, which the caller keeps to look at what else
// the export wrote; with the fault check on.
SceneExport exportSceneIn(const TempDir& dir, const ExportRequest& request);

// One export of a test scene whose section is compared with an expected file.
struct SectionRun {
    const char* name;      // test label
    const char* scene;     // scene file in tests/scenes/, or "" for a new scene
    const char* flags;     // export flags before "-f"
    const char* expected;  // expected section in tests/scenes/
};

// ctest lists each run by its label rather than by its bytes.
void PrintTo(const SectionRun& run, std::ostream* out);

// The name generator of a table of runs that carry their label in `name`
// (INSTANTIATE_TEST_SUITE_P's last argument: k7r_test::RunName()).
struct RunName {
    template <typename Run>
    std::string operator()(const ::testing::TestParamInfo<Run>& info) const
    {
        return info.param.name;
    }
};

// Exports the run's scene and expects a successful export, a well-formed
// document and the section `name` exactly as the expected file holds it.
void expectSectionMatches(const SectionRun& run, const std::string& name);

} // namespace k7r_test
