// The fast triangle selection of optimizeVertexCache must pick, at every
// step, the same triangle as the full scan over all triangles in input order.
// Both orders are compared entry for entry on a range of meshes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LiteralVertexCacheOrder.h"
#include "TestMeshes.h"
#include "geometry/VertexCacheOptimizer.h"

using namespace k7r;

namespace {

struct OracleMesh {
    std::string name;
    std::vector<uint32_t> indices;  // local vertex numbers from 0
};

std::vector<OracleMesh> oracleMeshes()
{
    using namespace testmeshes;
    std::vector<OracleMesh> meshes;
    meshes.push_back({"grid 30x20 in order", grid(30, 20)});
    meshes.push_back({"grid 1x1", grid(1, 1)});
    meshes.push_back({"grid 60x1 strip", grid(60, 1)});
    for (uint32_t seed = 1; seed <= 6; ++seed)
        meshes.push_back({"shuffled grid 25x20 seed " + std::to_string(seed),
                          shuffleTriangles(grid(25, 20), seed)});
    meshes.push_back({"shuffled grid 45x30", shuffleTriangles(grid(45, 30), 99)});
    for (uint32_t seed = 1; seed <= 4; ++seed)
        meshes.push_back({"soup seed " + std::to_string(seed), soup(700, 300, seed, false)});
    meshes.push_back({"dense soup", soup(800, 40, 7, false)});
    meshes.push_back({"sparse soup", soup(500, 1400, 8, false)});
    // Valences spread so widely that the starting scores take too many
    // values to be sorted by counting.
    for (uint32_t seed = 1; seed <= 2; ++seed)
        meshes.push_back({"skewed soup seed " + std::to_string(seed), skewedSoup(2000, 600, seed)});
    for (uint32_t seed = 1; seed <= 3; ++seed)
        meshes.push_back({"soup with repeated corners seed " + std::to_string(seed),
                          soup(600, 90, 100 + seed, true)});
    meshes.push_back({"all corners alike", {0, 0, 0, 0, 0, 0, 1, 1, 1}});
    meshes.push_back({"fan of 300", fan(300, false)});
    meshes.push_back({"closed fan of 250", shuffleTriangles(fan(250, true), 5)});
    std::vector<uint32_t> fans = fan(120, true);
    for (uint32_t i : fan(90, false))
        fans.push_back(i == 0 ? 200 : i + 60);  // a second hub sharing rim vertices
    meshes.push_back({"two fans sharing a rim", shuffleTriangles(fans, 11)});
    std::vector<uint32_t> mixed = shuffleTriangles(grid(20, 15), 3);
    for (uint32_t i : soup(150, 336, 12, true))
        mixed.push_back(i);
    meshes.push_back({"grid with soup", mixed});
    // Many small separate pieces: each is begun from the cold triangles,
    // after the last one's triangles have all been taken.
    std::vector<uint32_t> pieces;
    for (uint32_t piece = 0; piece < 150; ++piece) {
        for (uint32_t i : grid(3, 2))
            pieces.push_back(i + 12 * piece);
    }
    meshes.push_back({"small pieces shuffled", shuffleTriangles(pieces, 5)});
    // Triangles hanging off a long strip reach vertices that have left the
    // cache, so some are taken while none of their corners is cached.
    for (uint32_t seed = 1; seed <= 8; ++seed)
        meshes.push_back({"strip with hanging triangles seed " + std::to_string(seed),
                          stripWithHangingTriangles(seed)});
    return meshes;
}

template <typename Index>
void expectSameOrder(const OracleMesh& mesh, uint32_t offset, uint32_t spareVertices)
{
    const std::vector<Index> input = testmeshes::narrowed<Index>(mesh.indices, offset);
    const uint32_t triangles = static_cast<uint32_t>(input.size() / 3);
    const uint32_t vertexCount = testmeshes::vertexCountOf(mesh.indices) + spareVertices;
    std::vector<Index> fast(input.size());
    optimizeVertexCache(triangles, offset, vertexCount, input.data(), fast.data());
    const std::vector<Index> oracle =
        literalVertexCacheOrder(triangles, offset, vertexCount, input.data());
    ASSERT_EQ(oracle.size(), fast.size());
    for (size_t i = 0; i < oracle.size(); ++i)
        ASSERT_EQ(oracle[i], fast[i]) << mesh.name << ": first difference at entry " << i;
}

TEST(VertexCacheOracle, SixteenBitEntriesMatchTheFullScan)
{
    for (const OracleMesh& mesh : oracleMeshes())
        expectSameOrder<uint16_t>(mesh, 0, 0);
}

TEST(VertexCacheOracle, ThirtyTwoBitEntriesMatchTheFullScanAboveSixteenBits)
{
    // Vertex numbers above 65535, as in a set of more than 65536 vertices,
    // and a subset range wider than the vertices its triangles name.
    for (const OracleMesh& mesh : oracleMeshes())
        expectSameOrder<uint32_t>(mesh, 70000, 5);
}

TEST(VertexCacheOracle, SubsetOffsetWithinSixteenBits)
{
    for (const OracleMesh& mesh : oracleMeshes())
        expectSameOrder<uint16_t>(mesh, 1000, 3);
}

}  // namespace
