#include <maya/MFnTransform.h>

#include "Handles.h"
#include "NodeValues.h"

#include <string>

using namespace k7r_standin;

namespace {

// The attributes behind a limit type, e.g. minRotXLimit and
// minRotXLimitEnable. Shear limits have none.
bool limitNames(MFnTransform::LimitType type, std::string& value, std::string& enable) {
    static const char* const kKinds[3] = {"Scale", "Rot", "Trans"};
    static const char* const kAxes[3] = {"X", "Y", "Z"};
    static const int kFirst[3] = {MFnTransform::kScaleMinX, MFnTransform::kRotateMinX,
                                  MFnTransform::kTranslateMinX};
    const int index = static_cast<int>(type);
    for (int group = 0; group < 3; ++group) {
        const int offset = index - kFirst[group];  // min X, max X, min Y, ... max Z
        if (offset < 0 || offset >= 6) continue;
        value = std::string(offset % 2 == 0 ? "min" : "max") + kKinds[group] + kAxes[offset / 2] +
                "Limit";
        enable = value + "Enable";
        return true;
    }
    return false;
}

Node* transformNode(const MFnBase& functionSet, MStatus* status) {
    return attachedNode(functionSet, status);
}

// The rotateOrder value as 0 (xyz) to 5 (zyx); a value outside the host's
// orders, which only a plug write can store, counts as xyz.
int rotateOrderOf(const Node& node) {
    const double order = numberAt(node, "rotateOrder");
    return order >= 0.0 && order <= 5.0 ? static_cast<int>(order) : 0;
}

MEulerRotation eulerOf(const Node& node, const char* stem) {
    double angles[3];
    tripleAt(node, stem, "XYZ", angles);
    return MEulerRotation(angles[0], angles[1], angles[2]);
}

} // namespace

MFnTransform::MFnTransform() = default;

MFnTransform::MFnTransform(const MObject& object, MStatus* status) {
    attachFromConstructor(object, status);
}

MFnTransform::MFnTransform(const MDagPath& path, MStatus* status) {
    MStatus result = setObject(path);
    if (status != nullptr) *status = result;
}

MFn::Type MFnTransform::type() const { return MFn::kTransform; }

MVector MFnTransform::translation(MSpace::Space, MStatus* status) const {
    Node* node = transformNode(*this, status);
    if (node == nullptr) return MVector();
    double t[3];
    tripleAt(*node, "translate", "XYZ", t);
    return MVector(t[0], t[1], t[2]);
}

MStatus MFnTransform::getRotation(double rotation[3],
                                  MTransformationMatrix::RotationOrder& order) const {
    MStatus status;
    Node* node = transformNode(*this, &status);
    if (node == nullptr) return status;
    tripleAt(*node, "rotate", "XYZ", rotation);
    order = rotationOrder();
    return status;
}

MStatus MFnTransform::getRotation(MEulerRotation& rotation) const {
    MStatus status;
    Node* node = transformNode(*this, &status);
    if (node == nullptr) return status;
    rotation = eulerOf(*node, "rotate");
    rotation.order = static_cast<MEulerRotation::RotationOrder>(rotateOrderOf(*node));
    return status;
}

MStatus MFnTransform::getRotation(MQuaternion& rotation, MSpace::Space) const {
    MEulerRotation euler;
    MStatus status = getRotation(euler);
    if (status) rotation = euler.asQuaternion();
    return status;
}

MStatus MFnTransform::getScale(double scale[3]) const {
    MStatus status;
    Node* node = transformNode(*this, &status);
    if (node == nullptr) return status;
    tripleAt(*node, "scale", "XYZ", scale);
    return status;
}

MTransformationMatrix::RotationOrder MFnTransform::rotationOrder(MStatus* status) const {
    Node* node = transformNode(*this, status);
    if (node == nullptr) return MTransformationMatrix::kInvalid;
    return static_cast<MTransformationMatrix::RotationOrder>(rotateOrderOf(*node) + 1);
}

MQuaternion MFnTransform::rotateOrientation(MSpace::Space, MStatus* status) const {
    Node* node = transformNode(*this, status);
    if (node == nullptr) return MQuaternion();
    MEulerRotation axis = eulerOf(*node, "rotateAxis");
    if (axis.x == 0.0 && axis.y == 0.0 && axis.z == 0.0) return MQuaternion();
    return axis.asQuaternion();
}

MTransformationMatrix MFnTransform::transformation(MStatus* status) const {
    MTransformationMatrix result;
    Node* node = transformNode(*this, status);
    if (node == nullptr) return result;
    double values[3];
    MTransformationMatrix::RotationOrder order = MTransformationMatrix::kXYZ;
    result.setTranslation(translation(MSpace::kTransform), MSpace::kTransform);
    getRotation(values, order);
    result.setRotation(values, order);
    getScale(values);
    result.setScale(values, MSpace::kTransform);
    return result;
}

bool MFnTransform::isLimited(LimitType type, MStatus* status) const {
    Node* node = transformNode(*this, status);
    std::string value;
    std::string enable;
    if (node == nullptr) return false;
    if (!limitNames(type, value, enable)) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return false;
    }
    return boolAt(*node, enable.c_str());
}

double MFnTransform::limitValue(LimitType type, MStatus* status) const {
    Node* node = transformNode(*this, status);
    std::string value;
    std::string enable;
    if (node == nullptr) return 0.0;
    if (!limitNames(type, value, enable)) {
        if (status != nullptr) *status = MS::kInvalidParameter;
        return 0.0;
    }
    return numberAt(*node, value.c_str());
}
