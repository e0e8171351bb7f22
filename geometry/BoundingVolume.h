// The interface of bounding volumes, through which volumes are merged,
// tested and transformed without knowing their shape.
#pragma once

#include <cstdint>

#include "geometry/Matrix44.h"
#include "geometry/Point3.h"

namespace k7r {

class BoundingVolumeTester;

// A bounding volume of some shape. type 0 is a sphere, type 1 an axis-aligned
// box; volumes are owned and deleted through this interface.
class BoundingVolume {
public:
    enum Type : int32_t { Sphere = 0, Box = 1 };

    explicit BoundingVolume(int32_t volumeType) : type(volumeType) {}
    virtual ~BoundingVolume() = default;

    virtual void copyFrom(const BoundingVolume& other) = 0;
    virtual void reset() = 0;
    // Grows this volume to enclose other, placed by matrix when not null.
    virtual void merge(const BoundingVolume& other, const Matrix44* matrix) = 0;
    virtual bool intersects(const BoundingVolume& other) const = 0;
    // Double dispatch: hands this volume's shape to the tester.
    virtual bool testAgainst(BoundingVolumeTester& tester) const = 0;
    // The direction is taken to be of unit length; the whole line counts.
    virtual bool intersectsRay(const Point3& origin, const Point3& direction) const = 0;
    virtual bool rayDistance(const Point3& origin, const Point3& direction, float& t) const = 0;
    virtual bool containsPoint(const Point3& p) const = 0;
    virtual void transform(const Matrix44& matrix) = 0;
    virtual BoundingVolume* clone() const = 0;

    int32_t type;

protected:
    BoundingVolume(const BoundingVolume&) = default;
    BoundingVolume& operator=(const BoundingVolume&) = default;
};

// What a test against bounding volumes needs of a sphere.
class BoundingVolumeTester {
public:
    virtual ~BoundingVolumeTester() = default;
    virtual bool testSphere(const Point3& center, float radius) = 0;
};

// The corners of an axis-aligned box.
struct AxisAlignedBox {
    Point3 minimum;
    Point3 maximum;
};

// The layout of every volume of type 1: the type, then the box record. The
// geometry library makes no box volumes itself; it only reads their corners.
class BoxBoundingVolume : public BoundingVolume {
public:
    AxisAlignedBox box;

protected:
    explicit BoxBoundingVolume(const AxisAlignedBox& corners)
        : BoundingVolume(Box), box(corners) {}
};

} // namespace k7r
