#pragma once

#include <cstdint>

#include "geometry/BuilderVertex.h"

// -1, 0 or +1: whether a sorts before, with or after b for welding.
// Components within 1e-4 of each other (or not a number) count as equal, so
// the comparison is not transitive. a and b must be elements of one vertex
// list: tangents pointing apart are ordered by list position.
int32_t compareVertices(const BuilderVertex& a, const BuilderVertex& b);

// The step of compareVertices for count components of a and b taken in turn
// with the 1e-4 tolerance: the order of the first pair that differs, else 0.
int32_t compareWithinTolerance(const float* a, const float* b, int count);

// Whether the tangent directions of a and b have a negative dot product, the
// one way in which directions keep two vertices apart.
bool tangentsPointApart(const BuilderVertex& a, const BuilderVertex& b);
