// Binary exports read back: the document names the shapes file, and the file,
// deciphered by an independent reader, holds the same triangle sets and
// curves as the inline export of the same scene.
#include "geometry/IndexedTriangleSet.h"
#include "support/DocumentText.h"
#include "support/HostRunner.h"
#include "support/SceneExport.h"
#include "support/ShapesFileReader.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace k7r;

namespace {

const std::string keyTable = std::string(K7R_SOURCE_DIR) + "/files/K7RExporter.keys";

struct Exported {
    k7r_test::HostResult result;
    std::string document;
    k7r_test::ReadShapesFile file;
    std::string readError;
};

// The export of a test scene in `dir`, with its shapes file read back.
Exported exportScene(const k7r_test::TempDir& dir, const std::string& scene, const std::string& flags)
{
    const k7r_test::SceneExport exported =
        k7r_test::exportSceneIn(dir, {k7r_test::testScenesDirectory() + scene, flags});
    Exported run;
    run.result = exported.result;
    run.document = exported.document;
    if (k7r_test::fileExists(dir.file("out.xml.shapes")))
        k7r_test::readShapesFile(dir.file("out.xml.shapes"), keyTable, run.file, run.readError);
    return run;
}

// The set a mesh record holds, turned back into the XML the inline export
// writes, so both exports can be compared as text.
std::string inlineTextOf(const k7r_test::ReadMesh& mesh)
{
    const k7r_test::ReadTriangleSet& in = mesh.set;
    IndexedTriangleSet set;
    set.allocate(in.numVertices, in.flags);
    auto copy = [](const std::vector<float>& from, float* to) {
        if (to != nullptr && !from.empty())
            std::memcpy(to, from.data(), from.size() * sizeof(float));
    };
    copy(in.positions, set.positions);
    copy(in.normals, set.normals);
    copy(in.uvs[0], set.uv0);
    copy(in.uvs[1], set.uv1);
    copy(in.uvs[2], set.uv2);
    copy(in.uvs[3], set.uv3);
    copy(in.colors, set.colors);
    copy(in.blendWeights, set.blendWeights);
    if (set.blendIndices != nullptr && !in.blendIndices.empty())
        std::memcpy(set.blendIndices, in.blendIndices.data(), in.blendIndices.size());
    set.allocateIndices(in.numIndices, IndexedTriangleSet::needsWideIndices(in.numVertices));
    for (uint32_t i = 0; i < in.numIndices; ++i) {
        if (set.hasWideIndices())
            set.indices32()[i] = in.indices[i];
        else
            set.indices16()[i] = static_cast<uint16_t>(in.indices[i]);
    }
    set.allocateSubsets(in.numSubsets);
    for (uint32_t s = 0; s < in.numSubsets; ++s)
        *set.subsets[s] = TriangleSubset{in.subsets[s][0], in.subsets[s][1], in.subsets[s][2],
                                         in.subsets[s][3]};
    set.isOptimized = true;
    std::ostringstream out;
    set.writeXml(mesh.name.c_str(), mesh.shapeId, mesh.center, mesh.radius, out);
    return out.str();
}

// The element of the inline Shapes section that starts with `start`.
std::string inlineElement(const std::string& section, const std::string& start, const std::string& end)
{
    const auto begin = section.find(start);
    if (begin == std::string::npos)
        return std::string();
    const auto stop = section.find(end, begin);
    return section.substr(begin, stop + end.size() - begin);
}

// The numbers of the inline curve's <cv c="x y z"/> lines, in order.
std::vector<double> inlineControlPoints(const std::string& element)
{
    std::vector<double> values;
    for (auto at = element.find("c=\""); at != std::string::npos; at = element.find("c=\"", at + 1)) {
        const char* p = element.c_str() + at + 3;
        for (int k = 0; k < 3; ++k) {
            char* next = nullptr;
            values.push_back(std::strtod(p, &next));
            p = next;
        }
    }
    return values;
}

struct RoundTrip {
    const char* name;
    const char* scene;
    const char* flags;
};

void PrintTo(const RoundTrip& run, std::ostream* out)
{
    *out << run.name;
}

const RoundTrip roundTrips[] = {
    {"CubeWithNormalsAndUvs", "shapes_cube.json", "-shap -n -uvs"},
    {"SubsetsAndTangents", "shapes_materials.json", "-shap -n -uvs"},
    {"Colours", "shapes_colors.json", "-shap -c"},
    {"SkinWeights", "shapes_skin.json", "-shap -n -sw"},
    {"MeshesAndCurves", "shapes_curves.json", "-shap -nc"},
};

class ShapesFileRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ShapesFileRoundTrip, BinaryRecordsEqualTheInlineSets)
{
    const RoundTrip& run = GetParam();
    k7r_test::TempDir inlineDir, binaryDir;
    const Exported inlined = exportScene(inlineDir, run.scene, run.flags);
    const Exported binary = exportScene(binaryDir, run.scene, std::string(run.flags) + " -bin");
    ASSERT_EQ(inlined.result.exitCode, 0) << inlined.result.err;
    ASSERT_EQ(binary.result.exitCode, 0) << binary.result.err;
    EXPECT_TRUE(k7r_test::isWellFormedXml(binary.document));
    EXPECT_NE(binary.document.find("  <Shapes externalShapesFile=\"out.xml.shapes\">\n  </Shapes>\n\n"),
              std::string::npos);
    ASSERT_EQ(binary.readError, "");
    EXPECT_EQ(binary.file.header[0], 0);
    EXPECT_EQ(binary.file.header[2], 0);
    EXPECT_EQ(binary.file.header[3], 3);

    const std::string section = k7r_test::sectionText(inlined.document, "Shapes");
    const std::size_t elements = k7r_test::countOccurrences(section, "\n    <IndexedTriangleSet ")
                               + k7r_test::countOccurrences(section, "\n    <NurbsCurve ");
    EXPECT_EQ(binary.file.records.size(), elements);
    for (const k7r_test::ReadRecord& record : binary.file.records) {
        if (record.type == 1) {
            k7r_test::ReadMesh mesh;
            ASSERT_TRUE(k7r_test::parseMeshRecord(record.data, mesh));
            EXPECT_EQ(mesh.extraBlockCount, 0u);
            const std::string expected = inlineElement(
                section, "    <IndexedTriangleSet name=\"" + mesh.name + "\"", "    </IndexedTriangleSet>\n");
            EXPECT_EQ(inlineTextOf(mesh), expected) << mesh.name;
        } else {
            ASSERT_EQ(record.type, 2u);
            k7r_test::ReadCurve curve;
            ASSERT_TRUE(k7r_test::parseCurveRecord(record.data, curve));
            const std::string element =
                inlineElement(section, "    <NurbsCurve name=\"" + curve.name + "\"", "    </NurbsCurve>\n");
            ASSERT_FALSE(element.empty()) << curve.name;
            EXPECT_EQ(curve.closed, element.find("form=\"closed\"") != std::string::npos ? 1u : 0u);
            const std::vector<double> expected = inlineControlPoints(element);
            ASSERT_EQ(curve.points.size(), expected.size()) << curve.name;
            for (std::size_t i = 0; i < expected.size(); ++i)
                EXPECT_NEAR(curve.points[i], expected[i], 1e-5 * (1 + std::abs(expected[i]))) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ShapesFileRoundTrip, ::testing::ValuesIn(roundTrips),
                         k7r_test::RunName());

// With binary shapes but nothing to export: no Shapes text of any kind and no
// file; a file of that name from before is left alone.
TEST(ShapesFileExport, NoShapesNoFile)
{
    k7r_test::TempDir dir;
    k7r_test::writeFileText(dir.file("out.xml.shapes"), "older");
    const k7r_test::SceneExport exported = k7r_test::exportSceneIn(dir, {"", "-shap -bin"});
    ASSERT_EQ(exported.result.exitCode, 0) << exported.result.err;
    EXPECT_EQ(exported.document.find("Shapes"), std::string::npos) << exported.document;
    EXPECT_EQ(k7r_test::readFileText(dir.file("out.xml.shapes")), "older");
}

} // namespace
