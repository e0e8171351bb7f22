// The IndexedTriangleSet element of a set, byte for byte.
#include "geometry/IndexedTriangleSet.h"

#include "support/XmlCheck.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

using namespace k7r;

namespace {

// Two vertices and one degenerate triangle, every attribute the flags name
// filled with distinct values; one subset.
std::unique_ptr<IndexedTriangleSet> makeSet(VertexAttributes flags)
{
    auto holder = std::make_unique<IndexedTriangleSet>();
    IndexedTriangleSet& set = *holder;
    set.allocate(2, flags);
    float* arrays[] = {set.positions, set.normals, set.uv0, set.uv1, set.uv2,
                       set.uv3,       set.colors,  set.blendWeights};
    const int perVertex[] = {3, 3, 2, 2, 2, 2, 4, 4};
    for (int a = 0; a < 8; ++a) {
        for (int i = 0; arrays[a] != nullptr && i < 2 * perVertex[a]; ++i)
            arrays[a][i] = static_cast<float>(10 * a + i) + 0.5f;
    }
    if (set.blendIndices != nullptr) {
        const uint8_t bones[8] = {0, 7, 44, 255, 200, 1, 2, 3};
        std::copy(bones, bones + 8, set.blendIndices);
    }
    set.allocateIndices(3, false);
    const uint16_t indices[3] = {0, 1, 1};
    std::copy(indices, indices + 3, set.indices16());
    set.allocateSubsets(1);
    *set.subsets[0] = TriangleSubset{0, 2, 0, 3};
    set.isOptimized = true;
    return holder;
}

std::string xmlOf(const IndexedTriangleSet& set, float radius, const char* name = "m")
{
    const float center[3] = {1.5f, -2.0f, 0.25f};
    std::ostringstream out;
    set.writeXml(name, 9, center, radius, out);
    return out.str();
}

TEST(TriangleSetXml, EveryAttributeInBitOrderWithBoneBytesAsNumbers)
{
    const std::string expected =
        "    <IndexedTriangleSet name=\"a&amp;b\" shapeId=\"9\" bvCenter=\"1.5 -2 0.25\""
        " bvRadius=\"2.25\" isOptimized=\"true\">\n"
        "      <Vertices count=\"2\" normal=\"true\" uv0=\"true\" uv1=\"true\" uv2=\"true\""
        " uv3=\"true\" color=\"true\" blendweights=\"true\" tangent=\"true\">\n"
        "        <v p=\"0.5 1.5 2.5\" n=\"10.5 11.5 12.5\" t0=\"20.5 21.5\" t1=\"30.5 31.5\""
        " t2=\"40.5 41.5\" t3=\"50.5 51.5\" c=\"60.5 61.5 62.5 63.5\""
        " bw=\"70.5 71.5 72.5 73.5\" bi=\"0 7 44 255\"/>\n"
        "        <v p=\"3.5 4.5 5.5\" n=\"13.5 14.5 15.5\" t0=\"22.5 23.5\" t1=\"32.5 33.5\""
        " t2=\"42.5 43.5\" t3=\"52.5 53.5\" c=\"64.5 65.5 66.5 67.5\""
        " bw=\"74.5 75.5 76.5 77.5\" bi=\"200 1 2 3\"/>\n"
        "      </Vertices>\n"
        "      <Triangles count=\"1\">\n"
        "        <t vi=\"0 1 1\"/>\n"
        "      </Triangles>\n"
        "      <Subsets count=\"1\">\n"
        "        <Subset firstVertex=\"0\" numVertices=\"2\" firstIndex=\"0\" numIndices=\"3\"/>\n"
        "      </Subsets>\n"
        "    </IndexedTriangleSet>\n";
    // The name arrives already made XML text and is written as given.
    const std::string xml = xmlOf(*makeSet(0xFF), 2.25f, "a&amp;b");
    EXPECT_EQ(xml, expected);
    EXPECT_TRUE(k7r_test::isWellFormedXml(xml));
}

// Normal and blend weights alone: p, n, bw, bi in that order; no tangent
// values even with the tangent flag.
TEST(TriangleSetXml, NormalAndBlendWeightsOnly)
{
    const std::string xml = xmlOf(*makeSet(0xC1), 1.0f);
    EXPECT_NE(xml.find("<Vertices count=\"2\" normal=\"true\" blendweights=\"true\""
                       " tangent=\"true\">\n"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<v p=\"0.5 1.5 2.5\" n=\"10.5 11.5 12.5\" bw=\"70.5 71.5 72.5 73.5\""
                       " bi=\"0 7 44 255\"/>\n"),
              std::string::npos)
        << xml;
}

// A radius of exactly 0 leaves the sphere out; a radius that is not a number
// writes it. No subsets: the start line, then the end line; an unoptimised
// set carries no isOptimized.
TEST(TriangleSetXml, SphereOnlyWithARadiusAndEmptySubsets)
{
    const auto set = makeSet(0);
    const std::string zero = xmlOf(*set, 0.0f);
    EXPECT_EQ(zero.substr(0, zero.find('\n') + 1),
              "    <IndexedTriangleSet name=\"m\" shapeId=\"9\" isOptimized=\"true\">\n");
    const std::string nan = xmlOf(*set, std::numeric_limits<float>::quiet_NaN());
    EXPECT_NE(nan.find(" bvRadius=\"nan\""), std::string::npos) << nan;

    IndexedTriangleSet empty;
    empty.allocate(0, 0);
    const std::string xml = xmlOf(empty, 0.0f);
    EXPECT_EQ(xml,
              "    <IndexedTriangleSet name=\"m\" shapeId=\"9\">\n"
              "      <Vertices count=\"0\">\n"
              "      </Vertices>\n"
              "      <Triangles count=\"0\">\n"
              "      </Triangles>\n"
              "      <Subsets count=\"0\">\n"
              "      </Subsets>\n"
              "    </IndexedTriangleSet>\n");
}

} // namespace
