// The bind pose of a joint: the transformation the joint had when a skin was
// bound to it, kept by the pose node that the joint's "bindPose" plug feeds.
#pragma once

class MFnDependencyNode;
class MObject;

namespace k7r {

// Stores the matrix data of the joint's bind pose in `matrix`. False when the
// joint feeds no pose node or several, or when the pose node's element cannot
// be read as matrix data; `matrix` is then unchanged.
bool getBindPoseMatrix(const MFnDependencyNode& joint, MObject& matrix);

} // namespace k7r
