#pragma once

#include <cstdint>

#include "geometry/BuilderVertex.h"

// -1, 0 or +1: whether a sorts before, with or after b for welding.
// Components within 1e-4 of each other (or not a number) count as equal, so
// the comparison is not transitive. a and b must be elements of one vertex
// list: tangents pointing apart are ordered by list position.
int32_t compareVertices(const BuilderVertex& a, const BuilderVertex& b);
