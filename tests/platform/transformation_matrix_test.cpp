// Transformations kept as components, and the small vector, point and
// matrix classes they use.
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVector.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MTransformationMatrix, ReturnsWhatWasSetExactly) {
    MTransformationMatrix t;
    const double angles[3] = {0.1, 0.7, -2.5};
    const double scale[3] = {2.0, 0.5, 3.0};
    EXPECT_EQ(t.setTranslation(MVector(150, -2, 0.3), MSpace::kTransform), MS::kSuccess);
    EXPECT_EQ(t.setRotation(angles, MTransformationMatrix::kZXY), MS::kSuccess);
    EXPECT_EQ(t.setScale(scale, MSpace::kTransform), MS::kSuccess);

    EXPECT_EQ(t.translation(MSpace::kTransform), MVector(150, -2, 0.3));
    double r[3];
    MTransformationMatrix::RotationOrder order = MTransformationMatrix::kInvalid;
    EXPECT_EQ(t.getRotation(r, order), MS::kSuccess);
    EXPECT_EQ(order, MTransformationMatrix::kZXY);
    EXPECT_EQ(r[0], 0.1);
    EXPECT_EQ(r[1], 0.7);
    EXPECT_EQ(r[2], -2.5);
    double s[3];
    EXPECT_EQ(t.getScale(s, MSpace::kTransform), MS::kSuccess);
    EXPECT_EQ(s[0], 2.0);
    EXPECT_EQ(s[1], 0.5);
    EXPECT_EQ(s[2], 3.0);
    EXPECT_TRUE(t.rotation().isEquivalent(
        MEulerRotation(0.1, 0.7, -2.5, MEulerRotation::kZXY).asQuaternion(), 1e-15));
}

TEST(MTransformationMatrix, IdentityHasNoComponents) {
    const MTransformationMatrix t;
    double r[3] = {9, 9, 9};
    double s[3] = {9, 9, 9};
    MTransformationMatrix::RotationOrder order;
    t.getRotation(r, order);
    t.getScale(s, MSpace::kTransform);
    EXPECT_EQ(t.translation(MSpace::kTransform), MVector::zero);
    EXPECT_EQ(order, MTransformationMatrix::kXYZ);
    EXPECT_TRUE(r[0] == 0.0 && r[1] == 0.0 && r[2] == 0.0);
    EXPECT_TRUE(s[0] == 1.0 && s[1] == 1.0 && s[2] == 1.0);
    EXPECT_EQ(t.rotation(), MQuaternion());
    EXPECT_EQ(t.asMatrix(), MMatrix::identity);
}

TEST(MTransformationMatrix, DecomposesAMatrixBackIntoItsComponents) {
    MTransformationMatrix built;
    const double angles[3] = {0.3, -0.4, 1.2};
    const double scale[3] = {-2.0, 1.5, 0.25};  // a mirror shows on x
    built.setTranslation(MVector(1, 2, 3), MSpace::kTransform);
    built.setRotation(angles, MTransformationMatrix::kXYZ);
    built.setScale(scale, MSpace::kTransform);

    const MTransformationMatrix decomposed(built.asMatrix());
    EXPECT_TRUE(decomposed.translation(MSpace::kTransform).isEquivalent(MVector(1, 2, 3), 1e-14));
    double r[3];
    double s[3];
    MTransformationMatrix::RotationOrder order;
    decomposed.getRotation(r, order);
    decomposed.getScale(s, MSpace::kTransform);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i], angles[i], 1e-12) << i;
        EXPECT_NEAR(s[i], scale[i], 1e-12) << i;
    }
    EXPECT_TRUE(decomposed.isEquivalent(built, 1e-12));
}

TEST(MTransformationMatrix, ComposesScaleThenRotationThenTranslation) {
    MTransformationMatrix t;
    const double quarterZ[3] = {0, 0, std::acos(-1.0) / 2};
    const double scale[3] = {2, 1, 1};
    t.setScale(scale, MSpace::kTransform);
    t.setRotation(quarterZ, MTransformationMatrix::kXYZ);
    t.setTranslation(MVector(10, 0, 0), MSpace::kTransform);
    // (1,0,0) scaled to (2,0,0), turned to (0,2,0), moved to (10,2,0).
    EXPECT_TRUE((MPoint(1, 0, 0) * t.asMatrix()).isEquivalent(MPoint(10, 2, 0), 1e-12));
}

TEST(MTransformationMatrix, RejectsInvalidSpacesAndOrders) {
    MTransformationMatrix t;
    MStatus status;
    t.translation(MSpace::kInvalid, &status);
    EXPECT_NE(status, MS::kSuccess);
    const double values[3] = {1, 1, 1};
    EXPECT_NE(t.setScale(values, MSpace::kInvalid), MS::kSuccess);
    EXPECT_NE(t.setRotation(values, MTransformationMatrix::kInvalid), MS::kSuccess);
    EXPECT_NE(t.setRotation(values, MTransformationMatrix::kLast), MS::kSuccess);
    EXPECT_EQ(t, MTransformationMatrix());
}

TEST(MTransformationMatrix, RotateToKeepsTheOrder) {
    MTransformationMatrix t;
    const double zero[3] = {0, 0, 0};
    t.setRotation(zero, MTransformationMatrix::kYXZ);
    const MQuaternion q(0.8, MVector(1, 1, 0));
    t.rotateTo(q);
    EXPECT_EQ(t.rotationOrder(), MTransformationMatrix::kYXZ);
    EXPECT_TRUE(t.rotation().asMatrix().isEquivalent(q.asMatrix(), 1e-12));
}

TEST(VectorPointMatrix, RowConventionArithmetic) {
    const MVector a(1, 2, 3);
    const MVector b(-2, 0, 1);
    EXPECT_EQ(a * b, 1.0);
    EXPECT_EQ(MVector::xAxis ^ MVector::yAxis, MVector::zAxis);
    EXPECT_EQ(MVector(3, 4, 0).length(), 5.0);
    EXPECT_EQ(MVector(0, 0, 5).normal(), MVector::zAxis);
    EXPECT_EQ(MVector::zero.normal(), MVector::zero);

    MMatrix move;  // translation in the last row
    move[3][0] = 5;
    EXPECT_EQ(MPoint(1, 1, 1) * move, MPoint(6, 1, 1));
    EXPECT_EQ(a * move, a);  // vectors ignore translation
    EXPECT_EQ(MPoint(4, 4, 4) - MPoint(1, 2, 3), MVector(3, 2, 1));
    EXPECT_EQ(MPoint(2, 4, 6, 2).distanceTo(MPoint::origin), std::sqrt(14.0));

    MMatrix scale;
    scale[0][0] = 2;
    // A * B applies A first: scale then move.
    EXPECT_EQ(MPoint(1, 0, 0) * (scale * move), MPoint(7, 0, 0));
    EXPECT_EQ(MPoint(1, 0, 0) * (move * scale), MPoint(12, 0, 0));
    EXPECT_EQ((scale * move).transpose().transpose(), scale * move);
}

} // namespace
