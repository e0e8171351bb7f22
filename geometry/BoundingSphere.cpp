/*
 * Implements the sphere volume: tests against other volumes check the type field before casting,
 * merge and transform place the sphere with the matrix's point and radius transforms, and
 * growToInclude makes the sphere around two spheres. Both ray tests share one discriminant of the
 * line against the sphere, so they agree on which lines hit. sphereIntersectsBox also serves
 * callers holding only box corners.
 */
#include "geometry/BoundingSphere.h"

#include <cmath>
#include <limits>

namespace k7r {

namespace {

Point3 minus(const Point3& a, const Point3& b)
{
    return Point3{a.x - b.x, a.y - b.y, a.z - b.z};
}

float squaredLength(const Point3& v)
{
    return (v.x * v.x + v.y * v.y) + v.z * v.z;
}

float dot(const Point3& a, const Point3& b)
{
    return (a.x * b.x + a.y * b.y) + a.z * b.z;
}

// b^2 - (|w|^2 - r^2) for the line through origin along a unit direction;
// b is written for the caller.
float rayDiscriminant(const BoundingSphere& s, const Point3& origin, const Point3& direction,
                      float& b)
{
    // With a unit direction, points origin + t * direction lie on the sphere when t^2 + 2bt +
    // |w|^2 - r^2 = 0; this returns a quarter of that equation's discriminant, whose sign alone
    // decides a hit.
    const Point3 w = minus(origin, s.center);
    b = dot(w, direction);
    return b * b - (squaredLength(w) - s.radius * s.radius);
}

}  // namespace

BoundingSphere::BoundingSphere() : BoundingSphere(Point3{0.0f, 0.0f, 0.0f}, 0.0f) {}

BoundingSphere::BoundingSphere(const Point3& sphereCenter, float sphereRadius)
    : BoundingVolume(Sphere), center(sphereCenter), radius(sphereRadius)
{
}

void BoundingSphere::copyFrom(const BoundingVolume& other)
{
    // A volume of another type leaves this sphere unchanged.
    if (other.type != Sphere)
        return;
    const BoundingSphere& sphere = static_cast<const BoundingSphere&>(other);
    center = sphere.center;
    radius = sphere.radius;
}

void BoundingSphere::reset()
{
    center = Point3{0.0f, 0.0f, 0.0f};
    radius = 0.0f;
}

void BoundingSphere::merge(const BoundingVolume& other, const Matrix44* matrix)
{
    if (other.type != Sphere)
        return;
    const BoundingSphere& sphere = static_cast<const BoundingSphere&>(other);
    if (matrix == nullptr) {
        growToInclude(sphere.center, sphere.radius);
        return;
    }
    float placedRadius = 0.0f;
    // The radius is scaled by the matrix separately from the centre, which goes through
    // transformPoint.
    matrix->transformRadius(sphere.radius, placedRadius);
    growToInclude(matrix->transformPoint(sphere.center), placedRadius);
}

bool BoundingSphere::intersects(const BoundingVolume& other) const
{
    if (other.type == Sphere) {
        const BoundingSphere& sphere = static_cast<const BoundingSphere&>(other);
        const float reach = radius + sphere.radius;
        // Squared distances avoid a square root; spheres that just touch count as intersecting.
        return reach * reach >= squaredLength(minus(center, sphere.center));
    }
    if (other.type == Box) {
        // The cast relies on every type 1 volume having the BoxBoundingVolume layout.
        const AxisAlignedBox& box = static_cast<const BoxBoundingVolume&>(other).box;
        return sphereIntersectsBox(center, radius, box.minimum, box.maximum);
    }
    return false;
}

bool BoundingSphere::testAgainst(BoundingVolumeTester& tester) const
{
    return tester.testSphere(center, radius);
}

bool BoundingSphere::intersectsRay(const Point3& origin, const Point3& direction) const
{
    float b = 0.0f;
    return rayDiscriminant(*this, origin, direction, b) >= 0.0f;
}

bool BoundingSphere::rayDistance(const Point3& origin, const Point3& direction, float& t) const
{
    float b = 0.0f;
    const float discriminant = rayDiscriminant(*this, origin, direction, b);
    if (discriminant >= 0.0f) {
        // The nearer root of the line; it is negative when the origin is inside the sphere or past
        // it, since the whole line counts.
        t = -b - std::sqrt(discriminant);
        return true;
    }
    t = std::numeric_limits<float>::infinity();
    return false;
}

bool BoundingSphere::containsPoint(const Point3& p) const
{
    return radius * radius >= squaredLength(minus(p, center));
}

void BoundingSphere::transform(const Matrix44& matrix)
{
    center = matrix.transformPoint(center);
    matrix.transformRadius(radius, radius);
}

BoundingVolume* BoundingSphere::clone() const
{
    return new BoundingSphere(center, radius);
}

void BoundingSphere::growToInclude(const Point3& otherCenter, float otherRadius)
{
    // A radius of exactly 0 counts as empty, so the other sphere is taken over unchanged.
    if (radius == 0.0f) {
        center = otherCenter;
        radius = otherRadius;
        return;
    }
    const Point3 offset = minus(center, otherCenter);
    const float distanceSquared = squaredLength(offset);
    const float gap = radius - otherRadius;
    // Neither sphere holds the other. The strict comparison also keeps d above 0 for the division.
    // Example: centre (0,0,0) radius 1 with (4,0,0) radius 1 gives offset (-4,0,0), d 4, k 0.5,
    // centre (2,0,0), radius 3, spanning -1 to 5.
    if (distanceSquared > gap * gap) {
        const float d = std::sqrt(distanceSquared);
        const float k = (radius + d - otherRadius) / (2.0f * d);
        center = Point3{otherCenter.x + offset.x * k, otherCenter.y + offset.y * k,
                        otherCenter.z + offset.z * k};
        radius = ((d + radius) + otherRadius) * 0.5f;
        return;
    }
    // One sphere holds the other: a negative gap means the other is larger and replaces this one;
    // otherwise nothing changes.
    if (gap < 0.0f) {
        center = otherCenter;
        radius = otherRadius;
    }
}

bool sphereIntersectsBox(const Point3& center, float radius, const Point3& boxMin,
                         const Point3& boxMax)
{
    // Adds, on each axis where the centre lies outside the box, the squared distance to the nearer
    // face, stopping early when one axis alone exceeds the radius. Example: centre (3,0,0), radius
    // 1, box x in [0,2] with y and z spanning 0: sum 1, and 1 >= 1 reports a touch.
    const float c[3] = {center.x, center.y, center.z};
    const float lo[3] = {boxMin.x, boxMin.y, boxMin.z};
    const float hi[3] = {boxMax.x, boxMax.y, boxMax.z};
    float sum = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        float e = c[axis] - lo[axis];
        // Below the lower face the upper face cannot be nearer, so that check is skipped.
        if (e < 0.0f) {
            if (e < -radius)
                return false;
            sum += e * e;
            continue;
        }
        e = c[axis] - hi[axis];
        if (e > 0.0f) {
            if (e > radius)
                return false;
            sum += e * e;
        }
    }
    return radius * radius >= sum;
}

} // namespace k7r
