#include "exporter/scene/BindPose.h"

#include <maya/MDGContext.h>
#include <maya/MFn.h>
#include <maya/MFnDependencyNode.h>
#include <maya/MObject.h>
#include <maya/MPlug.h>
#include <maya/MPlugArray.h>
#include <maya/MStatus.h>
#include <maya/MString.h>

namespace k7r {

namespace {

// The pose node's "xformMatrix" element at `index`, as matrix data.
bool readPoseMatrix(MObject& poseNode, unsigned index, MObject& matrix)
{
    MFnDependencyNode pose(poseNode);
    MStatus status;
    MObject attribute = pose.attribute(MString("xformMatrix"), &status);
    if (status != MS::kSuccess)
        return false;
    MPlug element(poseNode, attribute);
    element.selectAncestorLogicalIndex(index, attribute);
    MObject data;
    status = element.getValue(data, MDGContext::fsNormal);
    // A failed read or an element without matrix data is no bind pose: the
    // caller then keeps the joint's current pose and says so, rather than
    // writing whatever an empty object would give.
    if (status != MS::kSuccess || !data.hasFn(MFn::kMatrixData))
        return false;
    matrix = data;
    return true;
}

} // namespace

bool getBindPoseMatrix(const MFnDependencyNode& joint, MObject& matrix)
{
    MStatus status;
    MPlug bindPose = joint.findPlug(MString("bindPose"), &status);
    if (status != MS::kSuccess)
        return false;
    MPlugArray destinations;
    bindPose.connectedTo(destinations, false, true);
    // Connections to several pose nodes leave the bind pose ambiguous.
    if (destinations.length() != 1)
        return false;
    MPlug destination = destinations[0];
    MObject poseNode = destination.node();
    return readPoseMatrix(poseNode, destination.logicalIndex(), matrix);
}

} // namespace k7r
