#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BuilderVertex.h"

// Sorts a list of vertex numbers so that x comes before y where
// compareVertices(vertex x, vertex y) < 0. A merge sort with its own buffer:
// it stays inside the list and ends whatever the (non-transitive) comparison
// answers, and it is deterministic, so the same input always welds alike.
void sortVertexNumbers(std::vector<uint32_t>& numbers, const std::vector<BuilderVertex>& vertices);
