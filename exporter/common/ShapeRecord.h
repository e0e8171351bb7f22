// The records of the external shapes file, kept in memory from the Shapes
// pass until the file is written. Here beside the export context that holds
// them, so that common/ needs no section folder.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace k7r {

constexpr uint32_t meshRecordType = 1;
constexpr uint32_t curveRecordType = 2;

// The largest record the file can hold: sizes are 32-bit in the file, and
// the file layer's write count is signed.
constexpr uint64_t largestShapeRecordSize = 0x7FFFFFFF;

struct ShapeRecord {
    // meshRecordType or curveRecordType.
    uint32_t type = 0;
    // Exactly `size` bytes, every one written by the record's writer. The
    // record owns them, so every way out of an export frees them.
    std::unique_ptr<uint8_t[]> data;
    uint32_t size = 0;
};

// In the order the Shapes writer appended them.
using ShapeRecordList = std::vector<ShapeRecord>;

} // namespace k7r
