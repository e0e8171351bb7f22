// The comparison that welding sorts corners by and joins them with.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "geometry/CompareVertices.h"
#include "tests/geometry/MeshBuilderFixture.h"

using namespace k7r;

namespace {

using meshbuilder::at;

TEST(CompareVertices, ToleranceOrderAndExactFields)
{
    std::vector<BuilderVertex> v(2);
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);
    v[0].position[0] = 0.00009f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);
    v[0].position[0] = 0.00011f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 1);
    EXPECT_EQ(compareVertices(v[1], v[0]), -1);
    v[0].position[0] = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);  // not a number counts as equal

    // Bone bytes compare unsigned: 100 before 200.
    std::vector<BuilderVertex> bones(2);
    bones[0].boneIndices[2] = 200;
    bones[1].boneIndices[2] = 100;
    EXPECT_EQ(compareVertices(bones[0], bones[1]), 1);

    // Handedness is exact; opposite directions are ordered by list position.
    std::vector<BuilderVertex> t(2);
    t[0].tangent[3] = 1.0f;
    t[1].tangent[3] = -1.0f;
    EXPECT_EQ(compareVertices(t[0], t[1]), 1);
    t[1].tangent[3] = 1.0f;
    t[0].tangent[0] = 1.0f;
    t[1].tangent[0] = -1.0f;
    EXPECT_EQ(compareVertices(t[0], t[1]), -1);
    EXPECT_EQ(compareVertices(t[1], t[0]), 1);
    t[1].tangent[0] = 0.0f;
    t[1].tangent[1] = 1.0f;  // at right angles: not compared
    EXPECT_EQ(compareVertices(t[0], t[1]), 0);
}

// Puts a's value of one field above b's (order +1) or below it (order -1).
using V = BuilderVertex;
using FieldSetter = void (*)(V& a, V& b, int order);

void setPair(float& a, float& b, int order)
{
    a = 5.0f + static_cast<float>(order);
    b = 5.0f;
}

void setPair(uint8_t& a, uint8_t& b, int order)
{
    a = static_cast<uint8_t>(128 + order);
    b = 128;
}

TEST(CompareVertices, FieldsDecideInTheirOrder)
{
    struct Field {
        const char* name;
        FieldSetter set;
    };
    // In the order in which the comparison looks at them.
    const Field fields[] = {
        {"position x", [](V& a, V& b, int o) { setPair(a.position[0], b.position[0], o); }},
        {"position z", [](V& a, V& b, int o) { setPair(a.position[2], b.position[2], o); }},
        {"normal x", [](V& a, V& b, int o) { setPair(a.normal[0], b.normal[0], o); }},
        {"normal z", [](V& a, V& b, int o) { setPair(a.normal[2], b.normal[2], o); }},
        {"color red", [](V& a, V& b, int o) { setPair(a.color[0], b.color[0], o); }},
        {"color alpha", [](V& a, V& b, int o) { setPair(a.color[3], b.color[3], o); }},
        {"handedness", [](V& a, V& b, int o) { setPair(a.tangent[3], b.tangent[3], o); }},
        {"uv0 u", [](V& a, V& b, int o) { setPair(a.uv[0][0], b.uv[0][0], o); }},
        {"uv0 v", [](V& a, V& b, int o) { setPair(a.uv[0][1], b.uv[0][1], o); }},
        {"uv1 u", [](V& a, V& b, int o) { setPair(a.uv[1][0], b.uv[1][0], o); }},
        {"uv3 v", [](V& a, V& b, int o) { setPair(a.uv[3][1], b.uv[3][1], o); }},
        {"weight 0", [](V& a, V& b, int o) { setPair(a.weights[0], b.weights[0], o); }},
        {"weight 3", [](V& a, V& b, int o) { setPair(a.weights[3], b.weights[3], o); }},
        {"bone 0", [](V& a, V& b, int o) { setPair(a.boneIndices[0], b.boneIndices[0], o); }},
        {"bone 3", [](V& a, V& b, int o) { setPair(a.boneIndices[3], b.boneIndices[3], o); }},
    };
    const size_t count = sizeof fields / sizeof fields[0];
    for (size_t i = 0; i < count; ++i) {
        for (int order : {-1, 1}) {
            std::vector<BuilderVertex> v(2);
            fields[i].set(v[0], v[1], order);
            EXPECT_EQ(compareVertices(v[0], v[1]), order) << fields[i].name;
            // An earlier field decides against a later one.
            if (i + 1 < count) {
                fields[i + 1].set(v[0], v[1], -order);
                EXPECT_EQ(compareVertices(v[0], v[1]), order)
                    << fields[i].name << " before " << fields[i + 1].name;
            }
        }
    }
}

TEST(CompareVertices, NotANumber)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<BuilderVertex> v(2);
    v[0].uv[3][1] = nan;
    v[1].weights[2] = nan;
    v[1].color[1] = 7.0f;
    v[0].color[1] = nan;
    EXPECT_EQ(compareVertices(v[0], v[1]), 0);  // equal to anything within a tolerance
    // Handedness is exact: a handedness that is not a number differs, +1
    // whichever side holds it.
    v[0].tangent[3] = nan;
    v[1].tangent[3] = 1.0f;
    EXPECT_EQ(compareVertices(v[0], v[1]), 1);
    EXPECT_EQ(compareVertices(v[1], v[0]), 1);
}

TEST(CompareVertices, AsymmetricAtTheBound)
{
    // Single-precision bounds make the comparison answer differently in the
    // two directions here, which is why welding may not use std::sort.
    std::vector<BuilderVertex> v = {at(3.99997187f), at(4.000072f)};
    EXPECT_NE(compareVertices(v[0], v[1]), -compareVertices(v[1], v[0]));
}

}  // namespace
