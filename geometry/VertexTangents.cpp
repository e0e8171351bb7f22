#include "geometry/VertexTangents.h"

#include <cmath>
#include <vector>

#include "geometry/ReciprocalSqrt.h"

namespace {

// Adds the triangle's s and t directions to its three corners' sums, unless
// its texture mapping is degenerate.
void accumulateTriangle(const float* positions, const float* uv, const uint32_t* corners,
                        float* sSums, float* tSums)
{
    const uint32_t i0 = corners[0];
    const uint32_t i1 = corners[1];
    const uint32_t i2 = corners[2];
    const float du1 = uv[2 * i1] - uv[2 * i0];
    const float dv1 = uv[2 * i1 + 1] - uv[2 * i0 + 1];
    const float du2 = uv[2 * i2] - uv[2 * i0];
    const float dv2 = uv[2 * i2 + 1] - uv[2 * i0 + 1];
    const float det = dv2 * du1 - dv1 * du2;
    if (!(std::fabs(det) > 1e-6f))
        return;
    const float r = 1.0f / det;
    float sdir[3];
    float tdir[3];
    for (int axis = 0; axis < 3; ++axis) {
        const float e1 = positions[3 * i1 + axis] - positions[3 * i0 + axis];
        const float e2 = positions[3 * i2 + axis] - positions[3 * i0 + axis];
        sdir[axis] = (dv2 * e1 - dv1 * e2) * r;
        tdir[axis] = (du1 * e2 - du2 * e1) * r;
    }
    for (int corner = 0; corner < 3; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            sSums[3 * corners[corner] + axis] += sdir[axis];
            tSums[3 * corners[corner] + axis] += tdir[axis];
        }
    }
}

// Orthogonalises s against n, normalises it and decides the handedness.
void finishVertex(const float* n, const float* s, const float* t, float* out)
{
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

}  // namespace

void computeVertexTangents(uint32_t vertexCount, const float* positions, const float* normals,
                           const float* uv, uint32_t triangleCount, const uint32_t* indices,
                           float* out)
{
    std::vector<float> sSums(3 * static_cast<size_t>(vertexCount), 0.0f);
    std::vector<float> tSums(3 * static_cast<size_t>(vertexCount), 0.0f);
    for (uint32_t triangle = 0; triangle < triangleCount; ++triangle)
        accumulateTriangle(positions, uv, indices + 3 * static_cast<size_t>(triangle), sSums.data(),
                           tSums.data());
    for (uint32_t v = 0; v < vertexCount; ++v) {
        const size_t at = 3 * static_cast<size_t>(v);
        finishVertex(normals + at, sSums.data() + at, tSums.data() + at, out + 4 * static_cast<size_t>(v));
    }
}
