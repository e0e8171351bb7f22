#include "exporter/common/NodeRecord.h"

#include <maya/MEulerRotation.h>

namespace k7r {

void NodeRecord::composeRotation(double rotation[3]) const
{
    // Without orientations the angles are kept bit for bit: a round trip
    // through a quaternion would change their last bits.
    if (!hasRotateOrient && !hasJointOrient)
        return;

    MQuaternion q = MEulerRotation(rotation[0], rotation[1], rotation[2],
                                   MEulerRotation::kXYZ).asQuaternion();
    if (hasRotateOrient)
        q = rotateOrient * q;
    if (hasJointOrient)
        q = q * jointOrient;

    const MEulerRotation result = q.asEulerRotation();
    rotation[0] = result.x;
    rotation[1] = result.y;
    rotation[2] = result.z;
}

} // namespace k7r
