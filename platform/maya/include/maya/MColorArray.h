// Host API: an array of colours.
#pragma once

#include <maya/MColor.h>

#include <k7r_standin/ValueArray.h>

class MColorArray : public k7r_standin::ValueArray<MColor> {
public:
    MColorArray() = default;
    MColorArray(unsigned int length, const MColor& initialValue = MColor()) : ValueArray(length, initialValue) {}

    using ValueArray::append;
    MStatus append(float r, float g, float b, float a = 1.0f) { return append(MColor(r, g, b, a)); }
};
