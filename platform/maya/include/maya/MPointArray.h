// Host API: an array of points.
#pragma once

#include <maya/MPoint.h>

#include <k7r_standin/ValueArray.h>

class MPointArray : public k7r_standin::ValueArray<MPoint> {
public:
    MPointArray() = default;
    MPointArray(unsigned int length, const MPoint& initialValue = MPoint::origin)
        : ValueArray(length, initialValue) {}

    using ValueArray::append;
    MStatus append(double x, double y, double z = 0.0, double w = 1.0) { return append(MPoint(x, y, z, w)); }
};
