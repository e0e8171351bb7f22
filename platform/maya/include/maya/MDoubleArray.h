// Host API: an array of doubles.
#pragma once

#include <k7r_standin/ValueArray.h>

class MDoubleArray : public k7r_standin::ValueArray<double> {
public:
    MDoubleArray() = default;
    MDoubleArray(unsigned int length, double initialValue = 0.0) : ValueArray(length, initialValue) {}
};
