// The bounding volume every exported mesh carries: a sphere, with the
// merging, intersection and ray tests the volume interface asks for.
#pragma once

#include "geometry/BoundingVolume.h"

namespace k7r {

// A sphere volume; the one kind of bounding volume the library creates.
class BoundingSphere : public BoundingVolume {
public:
    BoundingSphere();
    BoundingSphere(const Point3& sphereCenter, float sphereRadius);

    void copyFrom(const BoundingVolume& other) override;
    void reset() override;
    void merge(const BoundingVolume& other, const Matrix44* matrix) override;
    bool intersects(const BoundingVolume& other) const override;
    bool testAgainst(BoundingVolumeTester& tester) const override;
    bool intersectsRay(const Point3& origin, const Point3& direction) const override;
    bool rayDistance(const Point3& origin, const Point3& direction, float& t) const override;
    bool containsPoint(const Point3& p) const override;
    void transform(const Matrix44& matrix) override;
    BoundingVolume* clone() const override;

    // Grows the sphere to the smallest one enclosing itself and the other.
    void growToInclude(const Point3& otherCenter, float otherRadius);

    Point3 center;
    float radius;
};

// Whether the sphere touches or overlaps the box [boxMin, boxMax].
bool sphereIntersectsBox(const Point3& center, float radius, const Point3& boxMin,
                         const Point3& boxMax);

} // namespace k7r
