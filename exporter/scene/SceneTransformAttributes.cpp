// SceneExporter::writeTransformAttributes: the attributes every Scene element
// starts with, and the orientations recorded for the Animation section.
#include "exporter/scene/SceneExporter.h"

#include "exporter/xml/XmlAttribute.h"

#include "exporter/common/AttributeHelpers.h"
#include "exporter/scene/BindPose.h"

#include <maya/MFn.h>
#include <maya/MFnIkJoint.h>
#include <maya/MFnMatrixData.h>
#include <maya/MGlobal.h>
#include <maya/MObject.h>
#include <maya/MQuaternion.h>
#include <maya/MSpace.h>
#include <maya/MString.h>
#include <maya/MTransformationMatrix.h>
#include <maya/MVector.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace k7r {

namespace {

// The local translation, Euler rotation (radians) and scale of a node.
struct LocalTransform {
    double translation[3] = {0.0, 0.0, 0.0};
    double rotation[3] = {0.0, 0.0, 0.0};
    double scale[3] = {1.0, 1.0, 1.0};
};

// Exact comparison: only a stored identity counts; a NaN counts as different.
bool isIdentity(const MQuaternion& q)
{
    return q.x == 0.0 && q.y == 0.0 && q.z == 0.0 && q.w == 1.0;
}

// "Not exactly v" with a NaN counting as different.
bool anyDiffers(const double values[3], double v)
{
    return !(values[0] == v) || !(values[1] == v) || !(values[2] == v);
}

bool isNonZero(float value)
{
    return !(value == 0.0f);
}

void copyTranslation(const MVector& t, LocalTransform& local)
{
    local.translation[0] = t.x;
    local.translation[1] = t.y;
    local.translation[2] = t.z;
}

LocalTransform readCurrent(MFnTransform& node)
{
    LocalTransform local;
    copyTranslation(node.translation(MSpace::kTransform), local);
    // The rotation order the host reports is not used: the angles are written
    // as they are stored.
    MTransformationMatrix::RotationOrder order;
    node.getRotation(local.rotation, order);
    node.getScale(local.scale);
    return local;
}

void readBindPose(MObject& matrix, LocalTransform& local)
{
    MFnMatrixData data(matrix);
    const MTransformationMatrix pose = data.transformation();
    copyTranslation(pose.translation(MSpace::kTransform), local);
    MTransformationMatrix::RotationOrder order;
    pose.getRotation(local.rotation, order);
    pose.getScale(local.scale, MSpace::kTransform);
}

// A joint is written in its bind pose, its joint orientation folded into the
// rotation; the orientation is kept in the record for the Animation section.
void readJoint(MObject& object, MFnTransform& node, LocalTransform& local,
               NodeRecord& record)
{
    MFnIkJoint joint(object);
    MObject matrix;
    if (getBindPoseMatrix(joint, matrix)) {
        readBindPose(matrix, local);
    } else {
        MGlobal::displayWarning(
            MString("k7rExport: Joint without bind pose found. Using current rotation (")
            + node.partialPathName() + ").\n");
    }
    MQuaternion orientation;
    joint.getOrientation(orientation);
    if (!isIdentity(orientation)) {
        record.jointOrient = orientation;
        record.hasJointOrient = true;
    }
    record.composeRotation(local.rotation);
}

} // namespace

void SceneExporter::writeTransformAttributes(MFnTransform& node, NodeMap& nodeMap,
                                             std::ostream& out, bool writeVisibility,
                                             bool writeLevelOfDetail) const
{
    LocalTransform local = readCurrent(node);
    NodeRecord record;
    const MQuaternion rotateOrientation = node.rotateOrientation(MSpace::kTransform);
    if (!isIdentity(rotateOrientation)) {
        record.rotateOrient = rotateOrientation;
        record.hasRotateOrient = true;
    }
    MObject object = node.object();
    if (object.hasFn(MFn::kJoint))
        readJoint(object, node, local, record);
    // A node met again keeps its first record.
    nodeMap.emplace(std::string(node.partialPathName().asChar()), record);

    writeXmlAttribute(out, "name", node.name().asChar());
    const double* t = local.translation;
    if (anyDiffers(t, 0.0))
        writeXmlAttribute(out, "translation", t[0] * unitScale, t[1] * unitScale, t[2] * unitScale);
    const double* r = local.rotation;
    if (anyDiffers(r, 0.0))
        writeXmlAttribute(out, "rotation", radiansToDegrees(r[0]), radiansToDegrees(r[1]),
                          radiansToDegrees(r[2]));
    const double* s = local.scale;
    if (anyDiffers(s, 1.0))
        writeXmlAttribute(out, "scale", s[0], s[1], s[2]);
    if (writeVisibility) {
        bool visible = true;
        getBoolAttribute(node, "visibility", visible);
        if (!visible)
            writeXmlAttribute(out, "visibility", false);
    }
    if (writeLevelOfDetail)
        writeLodDistance(node, out);
}

// A name "lod_<distance>" gives the switch distance directly, halved; other
// nodes may carry up to three distances in k7R_lod1..3, enabled by k7R_lod.
void SceneExporter::writeLodDistance(MFnTransform& node, std::ostream& out) const
{
    const MString name = node.name();
    if (std::strncmp(name.asChar(), "lod_", 4) == 0) {
        const char* rest = name.asChar() + 4;
        char* end = nullptr;
        const float parsed = std::strtof(rest, &end);
        const float distance = end != rest ? parsed : 100.0f;
        const float half = distance * 0.5f;
        out << " lodDistance=\"0 " << half << '"';
        return;
    }
    bool enabled = true;
    getBoolAttribute(node, "k7R_lod", enabled);
    if (!enabled)
        return;
    float first = 0.0f;
    float second = 0.0f;
    float third = 0.0f;
    getFloatAttribute(node, "k7R_lod1", first);
    getFloatAttribute(node, "k7R_lod2", second);
    getFloatAttribute(node, "k7R_lod3", third);
    if (!isNonZero(first))
        return;
    out << " lodDistance=\"0 " << first;
    if (isNonZero(second)) {
        out << ' ' << second;
        if (isNonZero(third))
            out << ' ' << third;
    }
    out << '"';
}

} // namespace k7r
