// The Scene section of exported documents, byte for byte, for the scenes in
// tests/scenes/ (scene_*.json with their expected sections).
#include "support/HostRunner.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string scenesDir = std::string(K7R_SOURCE_DIR) + "/tests/scenes/";

struct SceneRun {
    const char* name;      // test label
    const char* scene;     // scene file in tests/scenes/, or "" for a new scene
    const char* flags;     // export flags before "-f"
    const char* expected;  // expected Scene section in tests/scenes/
};

const SceneRun sceneRuns[] = {
    {"NewSceneWithoutCameras", "", "", "scene_cameras.plain.expected.xml"},
    {"CamerasWithoutCameraFlag", "scene_cameras.json", "", "scene_cameras.plain.expected.xml"},
    {"UserCamerasOnly", "scene_cameras.json", "-cams", "scene_cameras.cameras.expected.xml"},
    {"DefaultCamerasToo", "scene_cameras.json", "-cams -dcams",
     "scene_cameras.defaultcameras.expected.xml"},
    {"KindsWithoutOptions", "scene_kinds.json", "", "scene_kinds.plain.expected.xml"},
    // Without the shapes flag a mesh child removes the transform with its
    // lights and child transforms, and curves need the shapes flag as well.
    {"KindsWithLightsAndCurvesOnly", "scene_kinds.json", "-l -nc",
     "scene_kinds.plain.expected.xml"},
    {"KindsWithShapesLightsIk", "scene_kinds.json", "-shap -nc -l -ik",
     "scene_kinds.all.expected.xml"},
    {"TransformAttributesAndMasks", "scene_attributes.json", "-l -cams",
     "scene_attributes.expected.xml"},
    {"JointsBindPosesAndLimits", "scene_joints.json", "", "scene_joints.expected.xml"},
    {"SelectionClosure", "scene_selection.json", "-sel -shap",
     "scene_selection.selected.expected.xml"},
    {"WithoutSelectionFlag", "scene_selection.json", "-shap",
     "scene_selection.all.expected.xml"},
    // Numbers in exponent form, and values beyond the range of a double (a
    // translation in millimetres) or of a float (a switch distance): inf.
    {"NumbersInExponentFormAndInfinite", "scene_numbers.json", "", "scene_numbers.expected.xml"},
};

struct Export {
    k7r_test::HostResult result;
    std::string document;
};

Export exportScene(const std::string& scene, const std::string& flags)
{
    k7r_test::TempDir dir;
    std::vector<std::string> arguments;
    if (!scene.empty()) {
        arguments.push_back("--scene");
        arguments.push_back(scenesDir + scene);
    }
    std::string command = "K7RExporter ";
    if (!flags.empty())
        command += flags + " ";
    arguments.push_back(command + "-f out.xml");
    Export run;
    run.result = k7r_test::runHost(arguments, dir.path());
    run.document = k7r_test::readFileText(dir.file("out.xml"));
    return run;
}

// From "  <Scene>\n" through "  </Scene>\n", or empty when absent.
std::string sceneSection(const std::string& document)
{
    const std::string open = "  <Scene>\n";
    const std::string close = "  </Scene>\n";
    const auto begin = document.find(open);
    if (begin == std::string::npos)
        return std::string();
    const auto end = document.find(close, begin);
    if (end == std::string::npos)
        return document.substr(begin);
    return document.substr(begin, end + close.size() - begin);
}

std::size_t countOccurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class SceneSection : public ::testing::TestWithParam<SceneRun> {};

TEST_P(SceneSection, MatchesExpectedText)
{
    const SceneRun& run = GetParam();
    const Export exported = exportScene(run.scene, run.flags);
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_EQ(sceneSection(exported.document),
              k7r_test::readFileText(scenesDir + run.expected));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSection, ::testing::ValuesIn(sceneRuns),
                         [](const ::testing::TestParamInfo<SceneRun>& info) {
                             return std::string(info.param.name);
                         });

// A joint whose bind pose is missing, ambiguous (two pose nodes) or unreadable
// is written in its current pose with one warning each.
TEST(SceneWarnings, OneWarningPerJointWithoutUsableBindPose)
{
    const Export exported = exportScene("scene_joints.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    const std::string& err = exported.result.err;
    const std::string prefix = "k7rExport: Joint without bind pose found. Using current rotation (";
    EXPECT_EQ(countOccurrences(err, prefix + "ankle)."), 1u) << err;
    EXPECT_EQ(countOccurrences(err, prefix + "toe)."), 1u) << err;
    EXPECT_EQ(countOccurrences(err, prefix + "wrist)."), 1u) << err;
    EXPECT_EQ(countOccurrences(err, prefix), 3u) << err;
}

TEST(SceneWarnings, FilteredNodesAndSkippedSubtreesAreSilent)
{
    const Export exported = exportScene("scene_kinds.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err, "");
}

// When the DAG cannot be walked the Scene section is left out entirely and
// the document is still complete.
TEST(SceneFailure, DagIteratorFailureLeavesTheSectionEmpty)
{
    const Export exported = exportScene("scene_dag_fault.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_EQ(exported.document.find("<Scene>"), std::string::npos) << exported.document;
    EXPECT_NE(exported.document.find("</k7R>"), std::string::npos);
}

} // namespace
