// Host API: an array of single-precision vectors.
#pragma once

#include <maya/MFloatVector.h>

#include <k7r_standin/ValueArray.h>

class MFloatVectorArray : public k7r_standin::ValueArray<MFloatVector> {
public:
    MFloatVectorArray() = default;
    MFloatVectorArray(unsigned int length, const MFloatVector& initialValue = MFloatVector())
        : ValueArray(length, initialValue) {}
};
