// The Scene section of exported documents, byte for byte, for the scenes in
// tests/scenes/ (scene_*.json with their expected sections).
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using SceneRun = k7r_test::SectionRun;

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
    // Physics flags, shadow flags, material identifiers (unused and failing
    // shading groups, a host whose face indices point past its groups).
    {"MeshAndCurveShapes", "scene_meshes.json", "-shap -nc", "scene_meshes.expected.xml"},
    {"SkinWithoutWeightsFlag", "scene_skin.json", "-shap", "scene_skin.expected.xml"},
    // One entry per matrix element: a joint written before the mesh, an
    // element without a source, one written after the mesh.
    {"SkinBindNodeIds", "scene_skin.json", "-shap -sw", "scene_skin.weights.expected.xml"},
    {"LightTypesAndProjections", "scene_lights.json", "-l", "scene_lights.expected.xml"},
    // The emitter's clipDistance replaces the transform's; either alone is kept.
    {"DynamicsAndClipDistance", "scene_dynamics.json", "", "scene_dynamics.expected.xml"},
    // Numbers in exponent form, and values beyond the range of a double (a
    // translation in millimetres) or of a float (a switch distance): inf.
    {"NumbersInExponentFormAndInfinite", "scene_numbers.json", "", "scene_numbers.expected.xml"},
    // A chain 40 deep with a leaf beside every link, a Light and a Camera
    // element holding the rest of the chain, a filtered subtree and an
    // instance: the order of elements and node identifiers at depth.
    {"DeepHierarchy", "scene_deep.json", "-l -cams", "scene_deep.all.expected.xml"},
    {"DeepHierarchySelection", "scene_deep.json", "-l -cams -sel",
     "scene_deep.selected.expected.xml"},
};

using k7r_test::exportTestScene;

using k7r_test::countOccurrences;

class SceneSection : public ::testing::TestWithParam<SceneRun> {};

TEST_P(SceneSection, MatchesExpectedText)
{
    k7r_test::expectSectionMatches(GetParam(), "Scene");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSection, ::testing::ValuesIn(sceneRuns),
                         k7r_test::RunName());

// A joint whose bind pose is missing, ambiguous (two pose nodes) or unreadable
// is written in its current pose with one warning each.
TEST(SceneWarnings, OneWarningPerJointWithoutUsableBindPose)
{
    const k7r_test::SceneExport exported = exportTestScene("scene_joints.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    const std::string& err = exported.result.err;
    const std::string prefix = "k7rExport: Joint without bind pose found. Using current rotation (";
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix + "ankle)."), 1u) << err;
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix + "toe)."), 1u) << err;
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix + "wrist)."), 1u) << err;
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix), 3u) << err;
}

// A shading group without a surfaceShader plug, and one that nothing feeds,
// each warn once per mesh that lists them.
TEST(SceneWarnings, ShadingGroupsWithoutSurfaceShader)
{
    const k7r_test::SceneExport exported = exportTestScene("scene_meshes.json", "-shap");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    const std::string& err = exported.result.err;
    const std::string prefix = "k7rExport: ShadingGroup surfaceShader attribute ";
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix + "not found (sgMissing)\n"), 1u) << err;
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix + "source plug not found (sgEmpty)\n"), 2u) << err;
    EXPECT_EQ(k7r_test::countOccurrences(err, prefix), 3u) << err;
}

TEST(SceneWarnings, FilteredNodesAndSkippedSubtreesAreSilent)
{
    const k7r_test::SceneExport exported = exportTestScene("scene_kinds.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err, "");
}

// When the DAG cannot be walked the Scene section is left out entirely and
// the document is still complete.
TEST(SceneFailure, DagIteratorFailureLeavesTheSectionEmpty)
{
    const k7r_test::SceneExport exported = exportTestScene("scene_dag_fault.json", "");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(exported.document));
    EXPECT_EQ(exported.document.find("<Scene>"), std::string::npos) << exported.document;
    EXPECT_NE(exported.document.find("</k7R>"), std::string::npos);
}

} // namespace
