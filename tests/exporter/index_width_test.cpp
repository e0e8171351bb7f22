// Meshes of 65536 and 65537 vertices, exported in-process: the first is
// written through the 16-bit index list, the second through the 32-bit one,
// and in both the triangles read back from the document are the mesh's.
#include "exporter/command/K7RExporter.h"

#include "support/DocumentText.h"
#include "support/GridMesh.h"
#include "support/TempDir.h"
#include "support/XmlCheck.h"

#include <k7r_standin/StandIn.h>
#include <maya/MArgList.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace k7r;

namespace {

using Position = std::array<double, 3>;
using Triangle = std::array<Position, 3>;

// The corner with the smallest position first, the winding kept, so that the
// same triangle compares equal whichever corner a writer starts with.
Triangle canonical(Triangle triangle)
{
    const auto first = std::min_element(triangle.begin(), triangle.end());
    std::rotate(triangle.begin(), first, triangle.end());
    return triangle;
}

std::vector<Triangle> sorted(std::vector<Triangle> triangles)
{
    for (Triangle& triangle : triangles)
        triangle = canonical(triangle);
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

// The mesh's triangles as the host's fan gives them, by position.
std::vector<Triangle> meshTriangles(const k7r_standin::MeshSpec& mesh)
{
    std::vector<Triangle> triangles;
    size_t at = 0;
    for (int size : mesh.polygonSizes) {
        for (int k = 0; k + 2 < size; ++k) {
            const int ids[3] = {mesh.polygonVertices[at], mesh.polygonVertices[at + k + 1],
                                mesh.polygonVertices[at + k + 2]};
            triangles.push_back({mesh.points[ids[0]], mesh.points[ids[1]], mesh.points[ids[2]]});
        }
        at += static_cast<size_t>(size);
    }
    return triangles;
}

// Values of every `attribute="..."` in `text`, in order, one list per element.
std::vector<std::vector<double>> attributeValues(const std::string& text, const std::string& attribute)
{
    std::vector<std::vector<double>> all;
    const std::string key = " " + attribute + "=\"";
    for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const auto begin = at + key.size();
        std::istringstream values(text.substr(begin, text.find('"', begin) - begin));
        std::vector<double> list;
        for (double value; values >> value;)
            list.push_back(value);
        all.push_back(list);
    }
    return all;
}

// The document's triangles by position, and its largest vertex index.
std::vector<Triangle> documentTriangles(const std::string& section, double& largestIndex)
{
    const auto positions = attributeValues(section, "p");
    std::vector<Triangle> triangles;
    largestIndex = 0;
    for (const auto& corners : attributeValues(section, "vi")) {
        Triangle triangle;
        for (int k = 0; k < 3; ++k) {
            const auto& p = positions.at(static_cast<size_t>(corners.at(k)));
            triangle[k] = {p.at(0), p.at(1), p.at(2)};
            largestIndex = std::max(largestIndex, corners[k]);
        }
        triangles.push_back(triangle);
    }
    return triangles;
}

TEST(IndexWidth, SixteenAndThirtyTwoBitIndicesWriteTheMeshTriangles)
{
    for (const int vertices : {65536, 65537}) {
        SCOPED_TRACE(vertices);
        k7r_standin::newScene();
        // 256 x 256 points; the second mesh adds one point and one triangle.
        k7r_standin::MeshSpec mesh = k7r_test::gridMesh("grid", 256);
        if (vertices == 65537) {
            mesh.points.push_back({256.0, 0.0, 0.0});
            mesh.polygonSizes.push_back(3);
            mesh.polygonVertices.insert(mesh.polygonVertices.end(), {255, 65536, 511});
        }
        std::string error;
        ASSERT_TRUE(k7r_standin::addMesh(mesh, error)) << error;

        k7r_test::TempDir dir;
        const std::string path = dir.windowsPath() + "/grid.xml";
        K7RExporter command;
        ASSERT_EQ(command.doIt(k7r_standin::makeArgList({"-shap", "-f", path})), MS::kSuccess);
        const std::string document = k7r_test::readFileText(dir.file("grid.xml"));
        EXPECT_TRUE(k7r_test::isWellFormedXml(document));
        const std::string section = k7r_test::sectionText(document, "Shapes");
        EXPECT_NE(section.find("<Vertices count=\"" + std::to_string(vertices) + "\">"),
                  std::string::npos);

        double largestIndex = 0;
        const std::vector<Triangle> written = documentTriangles(section, largestIndex);
        EXPECT_EQ(largestIndex, vertices - 1);
        EXPECT_TRUE(sorted(written) == sorted(meshTriangles(mesh)));
    }
    k7r_standin::newScene();
}

} // namespace
