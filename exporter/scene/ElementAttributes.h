// Attributes that several kinds of Scene element share.
#pragma once

#include <ostream>

class MFnDependencyNode;

namespace k7r {

// castsShadows and receiveShadows of a shape or emitter node, each false when
// the node lacks it. Both are always written.
void writeShadowAttributes(const MFnDependencyNode& node, std::ostream& out);

// nonRenderable="true" when the transform's "k7R_nonRenderable" is set.
void writeNonRenderable(const MFnDependencyNode& transform, std::ostream& out);

// Reads "k7R_clipDistance"; true when it was read and is not 0 (a NaN counts
// as set).
bool readClipDistance(const MFnDependencyNode& node, float& clipDistance);

} // namespace k7r
