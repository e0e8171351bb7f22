// Host API: an array of floats.
#pragma once

#include <k7r_standin/ValueArray.h>

class MFloatArray : public k7r_standin::ValueArray<float> {
public:
    MFloatArray() = default;
    MFloatArray(unsigned int length, float initialValue = 0.0f) : ValueArray(length, initialValue) {}
};
