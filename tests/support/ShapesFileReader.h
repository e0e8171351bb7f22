// Reads an external shapes file back, independently of the product: the key
// row comes from the table file, the stream is deciphered with nettle's
// Salsa20 using the writer's call lengths (4, then 4, 4, size per record),
// and the records are parsed into plain structures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace k7r_test {

struct ReadRecord {
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

struct ReadShapesFile {
    std::array<uint8_t, 4> header{};
    std::vector<ReadRecord> records;
};

// False (with `error`) when the file or the table cannot be read or the
// stream ends early or has bytes left over.
bool readShapesFile(const std::string& hostPath, const std::string& keyTableHostPath,
                    ReadShapesFile& file, std::string& error);

// The fields of a mesh record and of its triangle set.
struct ReadTriangleSet {
    uint32_t numIndices = 0, numSubsets = 0, numVertices = 0, flags = 0;
    std::vector<std::array<uint32_t, 4>> subsets;
    std::vector<uint32_t> indices;
    std::vector<float> positions, normals, colors, blendWeights;
    std::array<std::vector<float>, 4> uvs;
    std::vector<uint8_t> blendIndices;
};

struct ReadMesh {
    std::string name;
    uint32_t shapeId = 0;
    float center[3] = {0, 0, 0};
    float radius = 0;
    ReadTriangleSet set;
    uint32_t extraBlockCount = 0;
};

struct ReadCurve {
    std::string name;
    uint32_t shapeId = 0;
    uint32_t closed = 0;
    std::vector<float> points;  // x, y, z per control point
};

// False when the record's bytes do not hold exactly the fields.
bool parseMeshRecord(const std::vector<uint8_t>& data, ReadMesh& mesh);
bool parseCurveRecord(const std::vector<uint8_t>& data, ReadCurve& curve);

} // namespace k7r_test
