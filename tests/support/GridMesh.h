// Flat grid meshes built in memory through the stand-in's addMesh, for
// in-process tests that need more vertices than a scene file should hold.
#pragma once

#include <k7r_standin/StandIn.h>

namespace k7r_test {

// side x side points 1 cm apart in the xy plane (vertex id y * side + x) and
// (side - 1)^2 quads, named `name` ("Shape" appended for the shape).
inline k7r_standin::MeshSpec gridMesh(const std::string& name, int side)
{
    k7r_standin::MeshSpec mesh;
    mesh.name = name;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            mesh.points.push_back({static_cast<double>(x), static_cast<double>(y), 0.0});
    }
    for (int y = 0; y + 1 < side; ++y) {
        for (int x = 0; x + 1 < side; ++x) {
            const int a = y * side + x;
            mesh.polygonSizes.push_back(4);
            mesh.polygonVertices.insert(mesh.polygonVertices.end(), {a, a + 1, a + side + 1, a + side});
        }
    }
    return mesh;
}

} // namespace k7r_test
