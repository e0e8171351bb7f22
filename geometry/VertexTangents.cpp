#include "geometry/VertexTangents.h"

#include <cmath>
#include <cstddef>

#include "geometry/ReciprocalSqrt.h"

namespace k7r {

namespace {

// Positions and texture coordinates from flat arrays.
struct FlatMesh {
    const float* positions;
    const float* uv;
    const float* position(uint32_t v) const { return positions + 3 * static_cast<size_t>(v); }
    const float* texture(uint32_t v) const { return uv + 2 * static_cast<size_t>(v); }
};

// Positions and texture-coordinate set 0 from the builder's records.
struct RecordMesh {
    const BuilderVertex* vertices;
    const float* position(uint32_t v) const { return vertices[v].position; }
    const float* texture(uint32_t v) const { return vertices[v].uv[0]; }
};

// The triangle's s and t directions; false when its texture mapping is
// degenerate and it contributes nothing.
template <typename Mesh>
bool triangleDirections(const Mesh& mesh, const uint32_t* corners, float* sdir, float* tdir)
{
    const float* uv0 = mesh.texture(corners[0]);
    const float* uv1 = mesh.texture(corners[1]);
    const float* uv2 = mesh.texture(corners[2]);
    const float du1 = uv1[0] - uv0[0];
    const float dv1 = uv1[1] - uv0[1];
    const float du2 = uv2[0] - uv0[0];
    const float dv2 = uv2[1] - uv0[1];
    const float det = dv2 * du1 - dv1 * du2;
    if (!(std::fabs(det) > 1e-6f))
        return false;
    const float r = 1.0f / det;
    const float* p0 = mesh.position(corners[0]);
    const float* p1 = mesh.position(corners[1]);
    const float* p2 = mesh.position(corners[2]);
    for (int axis = 0; axis < 3; ++axis) {
        const float e1 = p1[axis] - p0[axis];
        const float e2 = p2[axis] - p0[axis];
        sdir[axis] = (dv2 * e1 - dv1 * e2) * r;
        tdir[axis] = (du1 * e2 - du2 * e1) * r;
    }
    return true;
}

void addTo(float* sum, const float* direction)
{
    for (int axis = 0; axis < 3; ++axis)
        sum[axis] += direction[axis];
}

// Orthogonalises the s sum against n, normalises it and decides the
// handedness. out may be where the s sum is kept.
void finishVertex(const float* n, const float* sSum, const float* t, float* out)
{
    const float s[3] = {sSum[0], sSum[1], sSum[2]};
    const float d = (s[1] * n[1] + n[0] * s[0]) + s[2] * n[2];
    const float c[3] = {s[0] - n[0] * d, s[1] - n[1] * d, s[2] - n[2] * d};
    const float q = (c[1] * c[1] + c[0] * c[0]) + c[2] * c[2];
    if (q > 1e-6f) {
        const float scale = fastReciprocalSqrt(q);
        out[0] = c[0] * scale;
        out[1] = c[1] * scale;
        out[2] = c[2] * scale;
    } else {
        out[0] = 1.0f;
        out[1] = 0.0f;
        out[2] = 0.0f;
    }
    const float m[3] = {n[1] * s[2] - n[2] * s[1], n[2] * s[0] - n[0] * s[2],
                        n[0] * s[1] - n[1] * s[0]};
    out[3] = (m[1] * t[1] + m[0] * t[0]) + m[2] * t[2] < 0.0f ? -1.0f : 1.0f;
}

// Whether triangle t names vertices 3t, 3t + 1 and 3t + 2 and nothing else
// names a vertex, as the mesh extraction adds them.
bool eachVertexIsOneCorner(const std::vector<BuilderVertex>& vertices,
                           const std::vector<BuilderTriangle>& triangles)
{
    if (vertices.size() != 3 * triangles.size())
        return false;
    uint32_t next = 0;
    for (const BuilderTriangle& triangle : triangles) {
        for (uint32_t corner : triangle.indices) {
            if (corner != next++)
                return false;
        }
    }
    return true;
}

// Every vertex is one triangle corner: its sums are its triangle's
// directions added to zero, so each vertex is finished as soon as its
// triangle is seen, in one pass without sum arrays. The pass runs from the
// last triangle back: the corners were just added front to back, so the
// last of them are the likeliest still to be cached, and the welding that
// follows starts with the first ones, which this pass leaves cached.
// Triangle t's corners are vertices 3t to 3t + 2.
void computeCornerTangents(std::vector<BuilderVertex>& vertices, size_t triangleCount)
{
    for (size_t t = triangleCount; t-- > 0;)
        computeTriangleCornerTangents(&vertices[3 * t]);
}

}  // namespace

void computeTriangleCornerTangents(BuilderVertex* corners)
{
    const RecordMesh mesh{corners};
    const uint32_t indices[3] = {0, 1, 2};
    float sSum[3] = {0.0f, 0.0f, 0.0f};
    float tSum[3] = {0.0f, 0.0f, 0.0f};
    float sdir[3];
    float tdir[3];
    if (triangleDirections(mesh, indices, sdir, tdir)) {
        addTo(sSum, sdir);
        addTo(tSum, tdir);
    }
    for (int k = 0; k < 3; ++k)
        finishVertex(corners[k].normal, sSum, tSum, corners[k].tangent);
}

void computeVertexTangents(uint32_t vertexCount, const float* positions, const float* normals,
                           const float* uv, uint32_t triangleCount, const uint32_t* indices,
                           float* out)
{
    std::vector<float> sSums(3 * static_cast<size_t>(vertexCount), 0.0f);
    std::vector<float> tSums(3 * static_cast<size_t>(vertexCount), 0.0f);
    const FlatMesh mesh{positions, uv};
    for (uint32_t triangle = 0; triangle < triangleCount; ++triangle) {
        const uint32_t* corners = indices + 3 * static_cast<size_t>(triangle);
        float sdir[3];
        float tdir[3];
        if (!triangleDirections(mesh, corners, sdir, tdir))
            continue;
        for (int corner = 0; corner < 3; ++corner) {
            addTo(&sSums[3 * static_cast<size_t>(corners[corner])], sdir);
            addTo(&tSums[3 * static_cast<size_t>(corners[corner])], tdir);
        }
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const size_t at = 3 * static_cast<size_t>(v);
        finishVertex(normals + at, sSums.data() + at, tSums.data() + at, out + 4 * static_cast<size_t>(v));
    }
}

// The s sums are kept in the records' tangent directions, which the result
// replaces; only the t sums need storage of their own.
void computeVertexTangents(std::vector<BuilderVertex>& vertices,
                           const std::vector<BuilderTriangle>& triangles)
{
    if (eachVertexIsOneCorner(vertices, triangles)) {
        computeCornerTangents(vertices, triangles.size());
        return;
    }
    for (BuilderVertex& vertex : vertices) {
        for (int axis = 0; axis < 3; ++axis)
            vertex.tangent[axis] = 0.0f;
    }
    std::vector<float> tSums(3 * vertices.size(), 0.0f);
    const RecordMesh mesh{vertices.data()};
    for (const BuilderTriangle& triangle : triangles) {
        float sdir[3];
        float tdir[3];
        if (!triangleDirections(mesh, triangle.indices, sdir, tdir))
            continue;
        for (uint32_t corner : triangle.indices) {
            addTo(vertices[corner].tangent, sdir);
            addTo(&tSums[3 * static_cast<size_t>(corner)], tdir);
        }
    }
    for (size_t v = 0; v < vertices.size(); ++v) {
        BuilderVertex& vertex = vertices[v];
        finishVertex(vertex.normal, vertex.tangent, &tSums[3 * v], vertex.tangent);
    }
}

} // namespace k7r
