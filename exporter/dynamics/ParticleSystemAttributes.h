// The settings of a particle system's element, read from its emitter and its
// particle shape and converted to the document's units: milliseconds for
// times, the user's length unit for lengths.
#pragma once

#include <ostream>

class MFnDependencyNode;

namespace k7r {

// Writes every setting as ` name="value"`, in the element's order.
void writeParticleSystemAttributes(const MFnDependencyNode& emitter,
                                   const MFnDependencyNode& particle, double unitScale,
                                   std::ostream& out);

} // namespace k7r
