// Per-node facts that several sections of the document share.
#pragma once

#include <maya/MQuaternion.h>

#include <cstdint>
#include <map>
#include <string>

namespace k7r {

// One record per exported transform: the node identifier its Scene element
// received, and the orientations that the Animation section folds into the
// keyed rotations so that they match the rotation the Scene section wrote.
struct NodeRecord {
    // rotateOrient holds the transform's rotate orientation.
    bool hasRotateOrient = false;
    // Identity unless hasRotateOrient.
    MQuaternion rotateOrient;
    // jointOrient holds the joint's orientation.
    bool hasJointOrient = false;
    // Identity unless hasJointOrient.
    MQuaternion jointOrient;
    // Identifier of the node's Scene element; 0 until the Scene pass assigns it.
    std::uint32_t nodeId = 0;

    // Folds the recorded orientations into an XYZ Euler rotation (radians,
    // x y z in and out): rotateOrient * Euler(rotation) * jointOrient. Without
    // any orientation the rotation is left exactly as it was.
    void composeRotation(double rotation[3]) const;
};

// Node records keyed by the node's partial path name. std::string compares
// its bytes as unsigned characters, so the keys are ordered bytewise ("B"
// before "a"). Inserting a key that is present (emplace, insert) leaves the
// present record untouched.
using NodeMap = std::map<std::string, NodeRecord>;

} // namespace k7r
