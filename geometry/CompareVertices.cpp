/*
 * Orders two builder corners for welding by a fixed precedence: position, normal, colour, tangent,
 * the four uv sets, weights, then bone indices, with the first difference deciding.
 */
#include "geometry/CompareVertices.h"

namespace k7r {

namespace {

int32_t compareTangents(const BuilderVertex& a, const BuilderVertex& b)
{
    const float wa = a.tangent[3];
    const float wb = b.tangent[3];
    if (wa != wb)
        return wa < wb ? -1 : 1;
    // Tangents of equal handedness but pointing apart never weld; their addresses give a
    // consistent order instead.
    if (tangentsPointApart(a, b))
        return &a < &b ? -1 : 1;
    return 0;
}

int32_t compareBones(const BuilderVertex& a, const BuilderVertex& b)
{
    for (int i = 0; i < 4; ++i) {
        // Bone indices are compared exactly, without tolerance.
        if (a.boneIndices[i] != b.boneIndices[i])
            return a.boneIndices[i] < b.boneIndices[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace

int32_t compareVertices(const BuilderVertex& a, const BuilderVertex& b)
{
    int32_t order = compareWithinTolerance(a.position, b.position, 3);
    if (order == 0)
        order = compareWithinTolerance(a.normal, b.normal, 3);
    if (order == 0)
        order = compareWithinTolerance(a.color, b.color, 4);
    if (order == 0)
        order = compareTangents(a, b);
    if (order == 0)
        order = compareWithinTolerance(&a.uv[0][0], &b.uv[0][0], 8);
    if (order == 0)
        order = compareWithinTolerance(a.weights, b.weights, 4);
    if (order == 0)
        order = compareBones(a, b);
    return order;
}

} // namespace k7r
