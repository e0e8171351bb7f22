// Euler rotations: three turns about the fixed x, y and z axes in the order
// the rotation names (kXYZ: x first), composed for row points.
#include <maya/MEulerRotation.h>

#include <maya/MQuaternion.h>

#include <cmath>

const MEulerRotation MEulerRotation::identity;

namespace {

struct AxisOrder {
    int first, second, third;  // axis indices 0 = x, 1 = y, 2 = z
    bool even;                 // a cyclic order (xyz, yzx, zxy)
};

AxisOrder axesOf(MEulerRotation::RotationOrder order) {
    switch (order) {
    case MEulerRotation::kXYZ: return {0, 1, 2, true};
    case MEulerRotation::kYZX: return {1, 2, 0, true};
    case MEulerRotation::kZXY: return {2, 0, 1, true};
    case MEulerRotation::kXZY: return {0, 2, 1, false};
    case MEulerRotation::kYXZ: return {1, 0, 2, false};
    case MEulerRotation::kZYX: return {2, 1, 0, false};
    }
    return {0, 1, 2, true};
}

MVector axisVector(int axis) {
    return axis == 0 ? MVector::xAxis : axis == 1 ? MVector::yAxis : MVector::zAxis;
}

// The turn about one axis as a row-point matrix.
MMatrix axisMatrix(int axis, double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const int a = (axis + 1) % 3;
    const int b = (axis + 2) % 3;
    MMatrix m;
    m[a][a] = c;
    m[a][b] = s;
    m[b][a] = -s;
    m[b][b] = c;
    return m;
}

} // namespace

MEulerRotation& MEulerRotation::setValue(double xx, double yy, double zz, RotationOrder ord) {
    *this = MEulerRotation(xx, yy, zz, ord);
    return *this;
}

MQuaternion MEulerRotation::asQuaternion() const {
    const AxisOrder axes = axesOf(order);
    const MQuaternion first((*this)[axes.first], axisVector(axes.first));
    const MQuaternion second((*this)[axes.second], axisVector(axes.second));
    const MQuaternion third((*this)[axes.third], axisVector(axes.third));
    return first * second * third;
}

MMatrix MEulerRotation::asMatrix() const {
    const AxisOrder axes = axesOf(order);
    return axisMatrix(axes.first, (*this)[axes.first]) *
           axisMatrix(axes.second, (*this)[axes.second]) *
           axisMatrix(axes.third, (*this)[axes.third]);
}

MEulerRotation MEulerRotation::reorder(RotationOrder ord) const {
    return decompose(asMatrix(), ord);
}

MEulerRotation MEulerRotation::decompose(const MMatrix& matrix, RotationOrder order) {
    // Work on the column-point matrix M = R_third R_second R_first, whose
    // elements are the row matrix's transposed.
    const AxisOrder axes = axesOf(order);
    const int i = axes.first, j = axes.second, k = axes.third;
    auto m = [&matrix](int row, int column) { return matrix[column][row]; };
    // An odd order is an even one seen in a mirror: the angles change sign.
    const double sign = axes.even ? 1.0 : -1.0;
    const double cosSecond = std::sqrt(m(i, i) * m(i, i) + m(j, i) * m(j, i));
    double first, second, third;
    second = std::atan2(-sign * m(k, i), cosSecond);
    if (cosSecond > 1.0e-12) {
        first = std::atan2(sign * m(k, j), m(k, k));
        // Near gimbal lock the first angle carries a large rounding error
        // (its arguments are scaled by cosSecond). The third angle is read
        // from M R_first^-1 = R_third R_second, so that it makes up for that
        // error and the angles still give the matrix's rotation.
        const double s = std::sin(first);
        const double c = std::cos(first);
        third = std::atan2(s * m(i, k) - sign * c * m(i, j), c * m(j, j) - sign * s * m(j, k));
    } else {
        // Gimbal lock: only first - third (or first + third) is defined.
        first = std::atan2(-sign * m(j, k), m(j, j));
        third = 0.0;
    }
    MEulerRotation result(0.0, 0.0, 0.0, order);
    result[i] = first;
    result[j] = second;
    result[k] = third;
    return result;
}

bool MEulerRotation::operator==(const MEulerRotation& other) const {
    return x == other.x && y == other.y && z == other.z && order == other.order;
}

bool MEulerRotation::isEquivalent(const MEulerRotation& other, double tolerance) const {
    return order == other.order && std::fabs(x - other.x) <= tolerance &&
           std::fabs(y - other.y) <= tolerance && std::fabs(z - other.z) <= tolerance;
}

double& MEulerRotation::operator[](unsigned int index) {
    return index == 0 ? x : index == 1 ? y : z;
}

double MEulerRotation::operator[](unsigned int index) const {
    return index == 0 ? x : index == 1 ? y : z;
}
