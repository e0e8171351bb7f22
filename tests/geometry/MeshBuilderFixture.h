#pragma once

// The corner and triangle records and the builder fixture that the welding
// and building tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "geometry/BuilderTriangle.h"
#include "geometry/BuilderVertex.h"
#include "geometry/IndexedTriangleSet.h"
#include "geometry/TriangleMeshBuilder.h"

namespace k7r {

namespace meshbuilder {

inline BuilderVertex at(float x, float y = 0.0f, float z = 0.0f)
{
    BuilderVertex v;
    v.position[0] = x;
    v.position[1] = y;
    v.position[2] = z;
    return v;
}

inline BuilderTriangle triangle(uint32_t a, uint32_t b, uint32_t c, int32_t material = 0)
{
    BuilderTriangle t;
    t.indices[0] = a;
    t.indices[1] = b;
    t.indices[2] = c;
    t.material = material;
    return t;
}

class MeshBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { builder.init(); }
    void TearDown() override { builder.release(); }

    // Weld and build, owning the set.
    std::unique_ptr<IndexedTriangleSet> build(VertexAttributes flags)
    {
        builder.setFlags(flags);
        builder.weldVertices();
        return std::unique_ptr<IndexedTriangleSet>(builder.buildIndexedTriangleSet());
    }

    TriangleMeshBuilder builder;
};

}  // namespace meshbuilder

} // namespace k7r
