// Direct reads of a node's plain attribute values for function sets (which
// ask the node itself, not through plugs, so plug fault switches do not
// reach them). Internal to the stand-in.
#pragma once

#include "Node.h"

namespace k7r_standin {

// The attribute's value as a number; 0 when the node has no such numeric
// attribute.
double numberAt(const Node& node, const char* attribute);
bool boolAt(const Node& node, const char* attribute);
// Three numbers from the attributes named `stem` + X/Y/Z (or R/G/B).
void tripleAt(const Node& node, const char* stem, const char* suffixes, double out[3]);

} // namespace k7r_standin
