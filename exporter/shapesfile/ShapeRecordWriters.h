// Building the records of the external shapes file.
#pragma once

#include "exporter/common/ShapeRecord.h"

#include <cstdint>
#include <memory>

namespace k7r {

class CubicSpline;
class IndexedTriangleSet;

// Record sizes in 64 bits: the name (its byte length as a word, then the
// bytes padded with zeros to a multiple of 4) and the fields that follow.
uint64_t meshRecordSize(uint64_t nameLength, uint64_t payloadSize);
uint64_t curveRecordSize(uint64_t nameLength, uint64_t controlPointCount);

// A mesh record: name, shapeId, the bounding sphere's center and radius, the
// set's binary form and an extra-block count of 0. Returns meshRecordType,
// or 0 without allocating anything when the record would be larger than
// largestShapeRecordSize.
uint32_t writeMeshRecord(const char* name, uint32_t shapeId, const float center[3], float radius,
                         const IndexedTriangleSet& set, std::unique_ptr<uint8_t[]>& data,
                         uint32_t& size);

// A curve record: name, shapeId, the closed flag, the control-point count
// and the control points without the spline's pad points. Returns
// curveRecordType, or 0 as above.
uint32_t writeCurveRecord(const char* name, uint32_t shapeId, const CubicSpline& spline,
                          std::unique_ptr<uint8_t[]>& data, uint32_t& size);

} // namespace k7r
