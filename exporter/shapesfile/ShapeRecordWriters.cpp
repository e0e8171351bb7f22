/*
 * Builds the mesh and curve records of the external shapes file in heap buffers. Each writer
 * measures its record with the matching size function, allocates exactly that much through
 * allocateRecord, then writes the padded name and the fields big-endian in order, each put call
 * returning the position after what it wrote. Because the buffer is not cleared, each size
 * function must count exactly the bytes its writer puts.
 */
#include "exporter/shapesfile/ShapeRecordWriters.h"

#include "geometry/BigEndian.h"
#include "geometry/CubicSpline.h"
#include "geometry/IndexedTriangleSet.h"

#include <cstring>

namespace k7r {

namespace {

uint64_t paddedNameLength(uint64_t nameLength)
{
    // Rounds up to a multiple of 4: 5 gives 8 / 4 * 4 = 8, 8 stays 8, and 0 stays 0.
    return (nameLength + 3) / 4 * 4;
}

// A buffer of `size` bytes, or nothing when the record would not fit the
// file's sizes. Not cleared: the writers fill every byte, pads included.
bool allocateRecord(uint64_t size, std::unique_ptr<uint8_t[]>& data, uint32_t& recordSize)
{
    // The size is checked while still 64 bits wide, before it is narrowed into recordSize.
    if (size > largestShapeRecordSize)
        return false;
    data.reset(new uint8_t[size]);
    recordSize = static_cast<uint32_t>(size);
    return true;
}

// The name's length, its bytes and the zero pad; returns the position after.
uint8_t* putName(uint8_t* out, const char* name, uint32_t nameLength)
{
    out = bigEndian::putU32(out, nameLength);
    std::memcpy(out, name, nameLength);
    // The pad bytes are zeroed here because the buffer was never cleared.
    std::memset(out + nameLength, 0, paddedNameLength(nameLength) - nameLength);
    return out + paddedNameLength(nameLength);
}

} // namespace

uint64_t meshRecordSize(uint64_t nameLength, uint64_t payloadSize)
{
    // 28 bytes besides name and payload: the name's length word, shapeId, three center floats, the
    // radius and the extra-block count, 4 + 4 + 12 + 4 + 4.
    return paddedNameLength(nameLength) + payloadSize + 28;
}

uint64_t curveRecordSize(uint64_t nameLength, uint64_t controlPointCount)
{
    // 16 bytes for the length word, shapeId, closed flag and count, then three floats per point: a
    // 2-byte name with 3 points takes 4 + 16 + 36 = 56.
    return paddedNameLength(nameLength) + 16 + 12 * controlPointCount;
}

uint32_t writeMeshRecord(const char* name, uint32_t shapeId, const float center[3], float radius,
                         const IndexedTriangleSet& set, std::unique_ptr<uint8_t[]>& data,
                         uint32_t& size)
{
    const uint64_t nameLength = std::strlen(name);
    const uint64_t payload = IndexedTriangleSet::serializedSize(set.numVertices, set.numIndices,
                                                                set.numSubsets, set.flags);
    if (!allocateRecord(meshRecordSize(nameLength, payload), data, size))
        return 0;
    uint8_t* out = putName(data.get(), name, static_cast<uint32_t>(nameLength));
    out = bigEndian::putU32(out, shapeId);
    out = bigEndian::putFloats(out, center, 3);
    out = bigEndian::putFloat(out, radius);
    out = set.serialize(out);
    bigEndian::putU32(out, 0);  // no extra blocks
    return meshRecordType;
}

uint32_t writeCurveRecord(const char* name, uint32_t shapeId, const CubicSpline& spline,
                          std::unique_ptr<uint8_t[]>& data, uint32_t& size)
{
    const uint64_t nameLength = std::strlen(name);
    if (!allocateRecord(curveRecordSize(nameLength, spline.count), data, size))
        return 0;
    uint8_t* out = putName(data.get(), name, static_cast<uint32_t>(nameLength));
    out = bigEndian::putU32(out, shapeId);
    out = bigEndian::putU32(out, static_cast<uint32_t>(spline.closed));
    out = bigEndian::putU32(out, spline.count);
    const Point3* points = spline.controlPoints();
    for (uint32_t i = 0; i < spline.count; ++i) {
        out = bigEndian::putFloat(out, points[i].x);
        out = bigEndian::putFloat(out, points[i].y);
        out = bigEndian::putFloat(out, points[i].z);
    }
    return curveRecordType;
}

} // namespace k7r
