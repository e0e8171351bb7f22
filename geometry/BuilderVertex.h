// The corner record the mesh builder collects: every attribute a triangle
// corner of an exported mesh can carry.
#pragma once

#include <cstdint>

namespace k7r {

// All attributes of one triangle corner as the mesh builder receives it.
// A default record is all zero.
struct BuilderVertex {
    float position[3] = {};
    float uv[4][2] = {};     // (u, v) of texture-coordinate sets 0 to 3
    float normal[3] = {};
    float color[4] = {};     // red, green, blue, alpha
    float tangent[4] = {};   // direction x, y, z, then handedness w (+1 / -1, 0 if not computed)
    float weights[4] = {};   // skin weights
    uint8_t boneIndices[4] = {};
};

} // namespace k7r
