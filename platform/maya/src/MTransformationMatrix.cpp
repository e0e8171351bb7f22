// A transformation kept as components, so that what was set is read back
// exactly; only a matrix is decomposed.
#include <maya/MTransformationMatrix.h>

#include <cmath>

const MTransformationMatrix MTransformationMatrix::identity;

namespace {

// The two order enumerations list the same orders; this one starts with
// kInvalid.
MEulerRotation::RotationOrder toEuler(MTransformationMatrix::RotationOrder order) {
    return static_cast<MEulerRotation::RotationOrder>(order - MTransformationMatrix::kXYZ);
}

MTransformationMatrix::RotationOrder fromEuler(MEulerRotation::RotationOrder order) {
    return static_cast<MTransformationMatrix::RotationOrder>(order + MTransformationMatrix::kXYZ);
}

bool isValidOrder(MTransformationMatrix::RotationOrder order) {
    return order > MTransformationMatrix::kInvalid && order < MTransformationMatrix::kLast;
}

MStatus checkSpace(MSpace::Space space) {
    return space > MSpace::kInvalid && space < MSpace::kLast ? MStatus(MS::kSuccess)
                                                              : MStatus(MS::kInvalidParameter);
}

double determinant3(const MMatrix& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

} // namespace

MTransformationMatrix::MTransformationMatrix(const MMatrix& matrix) {
    translation_ = MVector(matrix[3][0], matrix[3][1], matrix[3][2]);
    MMatrix rotation;  // the upper 3x3 part with the scale divided out
    for (unsigned int row = 0; row < 3; ++row) {
        const MVector axis(matrix[row][0], matrix[row][1], matrix[row][2]);
        scale_[row] = axis.length();
        const MVector unit = axis.normal();
        for (unsigned int column = 0; column < 3; ++column) {
            rotation[row][column] = unit[column];
        }
    }
    // A mirror shows as a negative x scale; the rotation stays proper.
    if (determinant3(rotation) < 0.0) {
        scale_[0] = -scale_[0];
        for (unsigned int column = 0; column < 3; ++column) {
            rotation[0][column] = -rotation[0][column];
        }
    }
    rotation_ = MEulerRotation::decompose(rotation, MEulerRotation::kXYZ);
}

MMatrix MTransformationMatrix::asMatrix() const {
    MMatrix result = rotation_.asMatrix();
    for (unsigned int row = 0; row < 3; ++row) {
        for (unsigned int column = 0; column < 3; ++column) {
            result[row][column] *= scale_[row];
        }
    }
    result[3][0] = translation_.x;
    result[3][1] = translation_.y;
    result[3][2] = translation_.z;
    return result;
}

MVector MTransformationMatrix::translation(MSpace::Space space, MStatus* status) const {
    const MStatus result = checkSpace(space);
    if (status != nullptr) {
        *status = result;
    }
    return result ? translation_ : MVector();
}

MStatus MTransformationMatrix::setTranslation(const MVector& translation, MSpace::Space space) {
    const MStatus result = checkSpace(space);
    if (result) {
        translation_ = translation;
    }
    return result;
}

MStatus MTransformationMatrix::getRotation(double angles[3], RotationOrder& order) const {
    angles[0] = rotation_.x;
    angles[1] = rotation_.y;
    angles[2] = rotation_.z;
    order = fromEuler(rotation_.order);
    return MS::kSuccess;
}

MStatus MTransformationMatrix::setRotation(const double angles[3], RotationOrder order) {
    if (!isValidOrder(order)) {
        return MS::kInvalidParameter;
    }
    rotation_ = MEulerRotation(angles[0], angles[1], angles[2], toEuler(order));
    return MS::kSuccess;
}

MQuaternion MTransformationMatrix::rotation() const { return rotation_.asQuaternion(); }

MEulerRotation MTransformationMatrix::eulerRotation() const { return rotation_; }

MTransformationMatrix::RotationOrder MTransformationMatrix::rotationOrder(MStatus* status) const {
    if (status != nullptr) {
        *status = MS::kSuccess;
    }
    return fromEuler(rotation_.order);
}

MTransformationMatrix& MTransformationMatrix::rotateTo(const MQuaternion& rotation) {
    rotation_ = MEulerRotation::decompose(rotation.asMatrix(), rotation_.order);
    return *this;
}

MTransformationMatrix& MTransformationMatrix::rotateTo(const MEulerRotation& rotation) {
    rotation_ = rotation;
    return *this;
}

MStatus MTransformationMatrix::getScale(double scale[3], MSpace::Space space) const {
    const MStatus result = checkSpace(space);
    if (result) {
        scale[0] = scale_[0];
        scale[1] = scale_[1];
        scale[2] = scale_[2];
    }
    return result;
}

MStatus MTransformationMatrix::setScale(const double scale[3], MSpace::Space space) {
    const MStatus result = checkSpace(space);
    if (result) {
        scale_[0] = scale[0];
        scale_[1] = scale[1];
        scale_[2] = scale[2];
    }
    return result;
}

bool MTransformationMatrix::operator==(const MTransformationMatrix& other) const {
    return translation_ == other.translation_ && rotation_ == other.rotation_ &&
           scale_[0] == other.scale_[0] && scale_[1] == other.scale_[1] &&
           scale_[2] == other.scale_[2];
}

bool MTransformationMatrix::isEquivalent(const MTransformationMatrix& other,
                                         double tolerance) const {
    return asMatrix().isEquivalent(other.asMatrix(), tolerance);
}
