// Quaternion and Euler conventions of the host stand-in: row points, a * b
// applies a first, Euler XYZ turns about x first.
#include <maya/MEulerRotation.h>
#include <maya/MMatrix.h>
#include <maya/MPoint.h>
#include <maya/MQuaternion.h>
#include <maya/MVector.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

const double kPi = std::acos(-1.0);
const double kQuarter = kPi / 2.0;

const MEulerRotation::RotationOrder kOrders[] = {
    MEulerRotation::kXYZ, MEulerRotation::kYZX, MEulerRotation::kZXY,
    MEulerRotation::kXZY, MEulerRotation::kYXZ, MEulerRotation::kZYX};

MVector rotated(const MVector& v, const MQuaternion& q) { return v * q.asMatrix(); }

void expectNear(const MVector& actual, const MVector& expected) {
    EXPECT_TRUE(actual.isEquivalent(expected, 1e-12))
        << actual.x << " " << actual.y << " " << actual.z;
}

// Angles away from gimbal lock, each component in its decomposition range.
std::vector<MVector> sampleAngles() {
    std::vector<MVector> samples;
    const double firsts[] = {-3.0, -1.2, 0.0, 0.4, 2.9};
    const double middles[] = {-1.5, -0.7, 0.0, 0.3, 1.4};
    for (double a : firsts) {
        for (double b : middles) {
            for (double c : firsts) {
                samples.emplace_back(a, b, c);
            }
        }
    }
    return samples;
}

// The angle of the order's middle axis must stay within [-pi/2, pi/2].
MEulerRotation inOrder(const MVector& sample, MEulerRotation::RotationOrder order) {
    const int middle[] = {1, 2, 0, 2, 0, 1};  // middle axis per order
    MEulerRotation e(0, 0, 0, order);
    const int m = middle[order];
    int other = 0;
    const double outer[] = {sample.x, sample.z};
    for (int axis = 0; axis < 3; ++axis) {
        e[axis] = axis == m ? sample.y : outer[other++];
    }
    return e;
}

TEST(Quaternion, DefaultIsExactIdentityAndZeroEulerGivesIt) {
    const MQuaternion q;
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
    EXPECT_EQ(q.z, 0.0);
    EXPECT_EQ(q.w, 1.0);
    EXPECT_EQ(MEulerRotation(0, 0, 0).asQuaternion(), MQuaternion());
    EXPECT_EQ(MQuaternion().asEulerRotation(), MEulerRotation(0, 0, 0));
}

TEST(Quaternion, PositiveTurnsAreCounterClockwiseForRowPoints) {
    expectNear(rotated(MVector::xAxis, MQuaternion(kQuarter, MVector::zAxis)), MVector::yAxis);
    expectNear(rotated(MVector::yAxis, MQuaternion(kQuarter, MVector::xAxis)), MVector::zAxis);
    expectNear(rotated(MVector::zAxis, MQuaternion(kQuarter, MVector::yAxis)), MVector::xAxis);
    const MPoint p = MPoint(1, 0, 0) * MEulerRotation(0, 0, kQuarter).asMatrix();
    EXPECT_TRUE(p.isEquivalent(MPoint(0, 1, 0), 1e-12));
}

TEST(Quaternion, ProductAppliesLeftOperandFirst) {
    const MQuaternion rx(kQuarter, MVector::xAxis);
    const MQuaternion rz(kQuarter, MVector::zAxis);
    // x first: x axis stays, then z turns it to y.
    expectNear(rotated(MVector::xAxis, rx * rz), MVector::yAxis);
    // z first: x axis goes to y, then x turns y to z.
    expectNear(rotated(MVector::xAxis, rz * rx), MVector::zAxis);
    // The known value: a third of a turn about (1, 1, 1).
    EXPECT_TRUE((rx * rz).isEquivalent(MQuaternion(0.5, 0.5, 0.5, 0.5), 1e-15));
    EXPECT_TRUE((rx * rz).asMatrix().isEquivalent(rx.asMatrix() * rz.asMatrix(), 1e-15));
}

TEST(Quaternion, ProductMatchesMatrixProductForArbitraryRotations) {
    const MQuaternion a(0.7, MVector(1, 2, 3));
    const MQuaternion b(-1.9, MVector(-2, 0.5, 1));
    EXPECT_TRUE((a * b).asMatrix().isEquivalent(a.asMatrix() * b.asMatrix(), 1e-14));
    EXPECT_TRUE((b * a).asMatrix().isEquivalent(b.asMatrix() * a.asMatrix(), 1e-14));
    MQuaternion c = a;
    c *= b;
    EXPECT_EQ(c, a * b);
    EXPECT_TRUE((a * a.inverse()).isEquivalent(MQuaternion(), 1e-15));
}

TEST(EulerRotation, XyzTurnsAboutXFirst) {
    const MEulerRotation e(0.3, -0.8, 1.1, MEulerRotation::kXYZ);
    const MQuaternion expected = MQuaternion(0.3, MVector::xAxis) *
                                 MQuaternion(-0.8, MVector::yAxis) *
                                 MQuaternion(1.1, MVector::zAxis);
    EXPECT_TRUE(e.asQuaternion().isEquivalent(expected, 1e-15));
    EXPECT_TRUE(e.asMatrix().isEquivalent(expected.asMatrix(), 1e-14));
    // Turning the y axis by x 90 then z 90: y -> z -> z.
    expectNear(MVector::yAxis * MEulerRotation(kQuarter, 0, kQuarter).asMatrix(),
               MVector::zAxis);
}

TEST(EulerRotation, RoundTripThroughQuaternionInEveryOrder) {
    for (MEulerRotation::RotationOrder order : kOrders) {
        for (const MVector& sample : sampleAngles()) {
            const MEulerRotation e = inOrder(sample, order);
            const MQuaternion q = e.asQuaternion();
            EXPECT_TRUE(q.asMatrix().isEquivalent(e.asMatrix(), 1e-14));
            const MEulerRotation back = MEulerRotation::decompose(q.asMatrix(), order);
            EXPECT_TRUE(back.isEquivalent(e, 1e-12))
                << "order " << order << ": " << e.x << " " << e.y << " " << e.z << " -> "
                << back.x << " " << back.y << " " << back.z;
        }
    }
}

TEST(EulerRotation, AsEulerRotationGivesXyzAngles) {
    const MEulerRotation e(1.0, -0.5, 2.5);
    const MEulerRotation back = e.asQuaternion().asEulerRotation();
    EXPECT_EQ(back.order, MEulerRotation::kXYZ);
    EXPECT_TRUE(back.isEquivalent(e, 1e-12));
}

TEST(EulerRotation, GimbalLockKeepsTheRotation) {
    for (double middle : {kQuarter, -kQuarter}) {
        const MEulerRotation e(0.3, middle, 0.2);
        const MEulerRotation back = e.asQuaternion().asEulerRotation();
        EXPECT_EQ(back.z, 0.0);
        EXPECT_TRUE(back.asMatrix().isEquivalent(e.asMatrix(), 1e-12));
    }
}

// Just off gimbal lock the outer angles are ill-conditioned one by one, but
// together they must still give the rotation they came from.
TEST(EulerRotation, NearGimbalLockKeepsTheRotation) {
    for (MEulerRotation::RotationOrder order : kOrders) {
        for (double offset : {3e-12, 1e-11, 1e-10, 1e-9}) {
            for (double side : {1.0, -1.0}) {
                const MVector sample(0.3, side * (kQuarter - offset), 1.2);
                const MEulerRotation e = inOrder(sample, order);
                const MEulerRotation back =
                    MEulerRotation::decompose(e.asQuaternion().asMatrix(), order);
                EXPECT_TRUE(back.asMatrix().isEquivalent(e.asMatrix(), 1e-12))
                    << "order " << order << ", offset " << side * offset;
            }
        }
    }
}

TEST(EulerRotation, ReorderKeepsTheRotation) {
    const MEulerRotation e(0.4, 0.9, -2.0, MEulerRotation::kZXY);
    for (MEulerRotation::RotationOrder order : kOrders) {
        const MEulerRotation r = e.reorder(order);
        EXPECT_EQ(r.order, order);
        EXPECT_TRUE(r.asMatrix().isEquivalent(e.asMatrix(), 1e-12));
    }
}

// The joint composition: rotate orientation, then the Euler rotation, then
// the joint orientation.
TEST(EulerRotation, OrientationsComposeAroundTheRotation) {
    const MQuaternion rotateOrient(0.25, MVector(0, 1, 0));
    const MQuaternion jointOrient(-0.6, MVector(1, 0, 1));
    const MEulerRotation r(0.1, 0.2, 0.3);
    const MEulerRotation composed = (rotateOrient * r.asQuaternion() * jointOrient).asEulerRotation();
    const MMatrix expected = rotateOrient.asMatrix() * r.asMatrix() * jointOrient.asMatrix();
    EXPECT_TRUE(composed.asMatrix().isEquivalent(expected, 1e-12));
}

TEST(Quaternion, AxisAngleAndDegenerateInputs) {
    MVector axis;
    double angle = 0.0;
    MQuaternion(1.25, MVector(0, 0, 2)).getAxisAngle(axis, angle);
    EXPECT_NEAR(angle, 1.25, 1e-14);
    expectNear(axis, MVector::zAxis);
    // No axis gives no rotation; a zero quaternion reads as no rotation.
    EXPECT_EQ(MQuaternion(1.0, MVector::zero), MQuaternion());
    EXPECT_TRUE(MQuaternion(0, 0, 0, 0).asMatrix().isEquivalent(MMatrix::identity, 0.0));
    // A quaternion that is not of unit length is normalised for its matrix.
    EXPECT_TRUE(MQuaternion(0, 0, 2, 2).asMatrix().isEquivalent(
        MQuaternion(kQuarter, MVector::zAxis).asMatrix(), 1e-15));
}

} // namespace
