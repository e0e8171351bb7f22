// The Shapes section of exported documents, byte for byte, for the scenes in
// tests/scenes/ (shapes_*.json with their expected sections), and the
// messages and failures of the Shapes pass.
#include "support/DocumentText.h"
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const k7r_test::SectionRun shapesRuns[] = {
    // Per-face normals split the corners: 24 vertices; the intermediate
    // input shape is not written.
    {"CubeWithNormalsAndUvs", "shapes_cube.json", "-shap -n -uvs", "shapes_cube.expected.xml"},
    // Shading groups 1, 0, none, 1: two subsets; a bump-mapped shader asks
    // for tangents.
    {"TwoMaterialsAndTangents", "shapes_materials.json", "-shap -uvs",
     "shapes_materials.expected.xml"},
    // The current colour set; corners without a colour, a set the host
    // cannot give, a mesh without colour sets, a polygon without colour ids.
    {"ColorsAndTheirGaps", "shapes_colors.json", "-shap -c -v", "shapes_colors.expected.xml"},
    // Six influences (a tie at the top), influence 300 as bone byte 44, a
    // vertex without weights, -0.0; read at rest with the envelope at 0.
    {"SkinWeights", "shapes_skin.json", "-shap -sw", "shapes_skin.weights.expected.xml"},
    // Without the flag the skin cluster is left alone: the deformed points.
    {"SkinWithoutWeightsFlag", "shapes_skin.json", "-shap", "shapes_skin.plain.expected.xml"},
    // Open, closed, periodic and a curve without control vertices, between
    // them a mesh, in metres.
    {"CurvesAndMeshInNodeOrder", "shapes_curves.json", "-shap -nc", "shapes_curves.expected.xml"},
    // Triangles, triangle counts, UVs, points, the polygon iterator and the
    // shading groups the host cannot give; a mesh without normals; normals
    // and UV set names that fail switch them off for the later meshes.
    {"HostFaultsOnMeshes", "shapes_faults.json", "-shap -n -uvs -c",
     "shapes_faults.expected.xml"},
    // No output shape, no weights, no components; an envelope that cannot be
    // found, read or set leaves the mesh as it stands.
    {"HostFaultsOnSkins", "shapes_skin_faults.json", "-shap -sw",
     "shapes_skin_faults.expected.xml"},
};

using Export = k7r_test::SceneExport;
using k7r_test::exportSceneFile;
using k7r_test::exportTestScene;

// A scene file's text with fault switches added, written into `dir`.
std::string sceneWithFaults(const k7r_test::TempDir& dir, const std::string& scene,
                            const std::string& faults)
{
    std::string text = k7r_test::readFileText(k7r_test::testScenesDirectory() + scene);
    text.erase(text.find_last_of('}'));
    text += ", \"faults\": [" + faults + "]}\n";
    const std::string path = dir.file(scene);
    k7r_test::writeFileText(path, text);
    return path;
}

class ShapesSection : public ::testing::TestWithParam<k7r_test::SectionRun> {};

TEST_P(ShapesSection, MatchesExpectedText)
{
    k7r_test::expectSectionMatches(GetParam(), "Shapes");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShapesSection, ::testing::ValuesIn(shapesRuns),
                         k7r_test::RunName());

TEST(ShapesMessages, ColorWarningsAndVerboseInfo)
{
    const Export exported = exportTestScene("shapes_colors.json", "-shap -c -v");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err,
              "Warning: k7rExport: Vertex colors are incompletely assigned. Defaulting to 0,0,0 "
              "(patchyShape)\n"
              "Warning: k7rExport: Vertex colors are not assigned. Vertex colors not exported "
              "(fadedShape)\n"
              "Warning: k7rExport: Vertex colors are incompletely assigned. Defaulting to 0,0,0 "
              "(blottedShape)\n");
    const std::string& out = exported.result.out;
    EXPECT_EQ(k7r_test::countOccurrences(out, "IndexedTriangleSet: "), 5u) << out;
    EXPECT_NE(out.find("IndexedTriangleSet: unpaintedShape\nunpaintedShape has not vertex colors\n"),
              std::string::npos)
        << out;

    // Without "verbose" neither the mesh names nor the info are shown.
    const Export quiet = exportTestScene("shapes_colors.json", "-shap -c");
    EXPECT_EQ(quiet.result.out.find("IndexedTriangleSet: "), std::string::npos);
    EXPECT_EQ(quiet.result.out.find("has not vertex colors"), std::string::npos);
}

// One warning per component without weights, one per corner whose weights
// sum to 0.
TEST(ShapesMessages, NoWeightsWarnings)
{
    const std::string warning = "Warning: Found vertex with no skin weights. Assigning to first bone\n";
    const Export skin = exportTestScene("shapes_skin.json", "-shap -sw");
    EXPECT_EQ(k7r_test::countOccurrences(skin.result.err, warning), 1u) << skin.result.err;
    const Export faults = exportTestScene("shapes_skin_faults.json", "-shap -sw");
    EXPECT_EQ(k7r_test::countOccurrences(faults.result.err, warning), 6u) << faults.result.err;
}

// Without "nurbscurves" the curves are not written; the mesh is.
TEST(ShapesCurves, CurvesOnlyWithTheirFlag)
{
    const Export exported = exportTestScene("shapes_curves.json", "-shap");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    const std::string section = k7r_test::sectionText(exported.document, "Shapes");
    EXPECT_EQ(section.find("NurbsCurve"), std::string::npos) << section;
    EXPECT_NE(section.find("<IndexedTriangleSet name=\"markerShape\" shapeId=\"1\""),
              std::string::npos)
        << section;
}

// A curve node the curve function set cannot attach to is passed over with
// a warning; the others are written.
TEST(ShapesCurves, CurveThatCannotBeAttachedIsSkipped)
{
    k7r_test::TempDir dir;
    const Export exported = exportSceneFile(
        sceneWithFaults(dir, "shapes_curves.json", "\"MFnNurbsCurve::setObject@ringShape\""),
        "-shap -nc");
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.result.err, "Warning: k7rExport: Node is not of type nurbsCurve (ringShape)\n");
    const std::string section = k7r_test::sectionText(exported.document, "Shapes");
    EXPECT_EQ(section.find("ringShape"), std::string::npos);
    EXPECT_EQ(k7r_test::countOccurrences(section, "<NurbsCurve "), 3u) << section;
}

// Control vertices that cannot be read, and a node walk that cannot start,
// end the export: one error says why, and there is no document.
TEST(ShapesFailure, FailuresEndTheExport)
{
    const struct {
        const char* fault;
        const char* err;
    } cases[] = {
        {"MFnNurbsCurve::getCVs@ringShape",
         "Warning: k7rExport: NurbsCurve can't get CVs (ringShape)\n"
         "Error: Cannot export {out}: the control vertices of the curve ringShape cannot be read\n"},
        {"MItDependencyNodes@kInvalid",
         "Error: Cannot export {out}: the Shapes section cannot list the scene's nodes\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        k7r_test::TempDir dir;
        const Export exported = exportSceneFile(
            sceneWithFaults(dir, "shapes_curves.json", std::string("\"") + c.fault + "\""),
            "-shap -nc");
        EXPECT_EQ(exported.result.exitCode, 1);
        // The document's path, as the command showed it.
        const std::string shown = "Export scene to: ";
        const auto at = exported.result.out.find(shown) + shown.size();
        const std::string path = exported.result.out.substr(at, exported.result.out.find('\n', at) - at);
        std::string err = c.err;
        err.replace(err.find("{out}"), 5, path);
        EXPECT_EQ(exported.result.err, err);
        EXPECT_EQ(exported.document, "");
        EXPECT_EQ(exported.result.out.find("done."), std::string::npos);
    }
}

} // namespace
