/*
 * Finds the smallest sphere around a point cloud by move-to-front with pivoting. Points sit in a
 * doubly linked list of indices, and a point found outside the sphere is moved to the front. The
 * support set, up to four points, is a stack of centers and squared radii built by push and undone
 * by pop. createBoundingSphere runs the solver and returns a new BoundingSphere with the square
 * root of the squared radius.
 */
#include "geometry/SmallestEnclosingSphere.h"

#include <cmath>

namespace k7r {

SmallestEnclosingSphere::SmallestEnclosingSphere(const float* coordinates, uint32_t count)
    : points(count), next(count), previous(count)
{
    for (uint32_t i = 0; i < count; ++i) {
        points[i] = Point3{coordinates[3 * i], coordinates[3 * i + 1], coordinates[3 * i + 2]};
        // Links run by index, and none marks both ends. For example, count 3 gives next 1, 2, none
        // and previous none, 0, 1.
        next[i] = i + 1 < count ? i + 1 : none;
        previous[i] = i > 0 ? i - 1 : none;
    }
    head = count > 0 ? 0 : none;
    supportEnd = head;
}

float SmallestEnclosingSphere::excess(const Point3& p) const
{
    const Point3& c = centers[currentCenter];
    const float dx = p.x - c.x;
    const float dy = p.y - c.y;
    const float dz = p.z - c.z;
    // Positive only when p lies outside the current sphere.
    return ((-currentSquaredRadius + dx * dx) + dy * dy) + dz * dz;
}

bool SmallestEnclosingSphere::push(const Point3& p)
{
    const int m = supportCount;
    if (m == 0) {
        firstPoint = p;
        centers[0] = p;
        squaredRadii[0] = 0.0f;
    } else {
        // The new direction from the first support point is made orthogonal to the earlier
        // directions, so the center moves without leaving the earlier points' sphere.
        float* direction = directions[m];
        direction[0] = p.x - firstPoint.x;
        direction[1] = p.y - firstPoint.y;
        direction[2] = p.z - firstPoint.z;
        for (int i = 1; i < m; ++i) {
            const float* earlier = directions[i];
            const float projection =
                (earlier[0] * direction[0] + earlier[1] * direction[1]) + earlier[2] * direction[2];
            coefficients[m][i] = (2.0f / normTerms[i]) * projection;
        }
        for (int i = 1; i < m; ++i) {
            for (int axis = 0; axis < 3; ++axis)
                direction[axis] -= coefficients[m][i] * directions[i][axis];
        }
        normTerms[m] =
            2.0f * ((direction[0] * direction[0] + direction[1] * direction[1]) +
                    direction[2] * direction[2]);
        // A term of 0 (or one that is not a number) would be divided by
        // below; such a support set is as degenerate as a tiny one.
        if (normTerms[m] < 1e-30f * currentSquaredRadius || !(normTerms[m] > 0.0f))
            return false;
        const Point3& previousCenter = centers[m - 1];
        const float dx = p.x - previousCenter.x;
        const float dy = p.y - previousCenter.y;
        const float dz = p.z - previousCenter.z;
        // e is p's excess over the previous sphere. The center moves e / normTerm along the
        // direction, and the squared radius grows by e times that step over 2.
        const float e = ((-squaredRadii[m - 1] + dx * dx) + dy * dy) + dz * dz;
        stepFactors[m] = e / normTerms[m];
        centers[m] = Point3{previousCenter.x + stepFactors[m] * direction[0],
                            previousCenter.y + stepFactors[m] * direction[1],
                            previousCenter.z + stepFactors[m] * direction[2]};
        squaredRadii[m] = (e * stepFactors[m]) * 0.5f + squaredRadii[m - 1];
    }
    // The newest stack entry becomes the current sphere.
    currentCenter = m;
    currentSquaredRadius = squaredRadii[m];
    supportCount = m + 1;
    return true;
}

void SmallestEnclosingSphere::moveElementToFront(uint32_t element)
{
    if (element == head)
        return;
    const uint32_t before = previous[element];
    const uint32_t after = next[element];
    // before is valid because element is not head.
    next[before] = after;
    if (after != none)
        previous[after] = before;
    previous[element] = none;
    next[element] = head;
    previous[head] = element;
    head = element;
}

void SmallestEnclosingSphere::moveToFront(uint32_t end)
{
    supportEnd = head;
    // Four support points fix the sphere, so no more points are tested.
    if (supportCount == 4)
        return;
    uint32_t j = head;
    while (j != end) {
        const uint32_t successor = next[j];
        // A point outside the sphere joins the support, and the points before it are redone with
        // it fixed. It is then popped and moved to the front.
        if (excess(points[j]) > 0.0f && push(points[j])) {
            moveToFront(j);
            pop();
            // Adjusted because moving j to the front would otherwise leave supportEnd pointing
            // into the moved list.
            if (supportEnd == j)
                supportEnd = successor;
            moveElementToFront(j);
        }
        j = successor;
    }
}

uint32_t SmallestEnclosingSphere::findPivot(uint32_t from) const
{
    uint32_t best = none;
    float bestExcess = 0.0f;
    // The point farthest outside the sphere; none when no excess is positive.
    for (uint32_t k = from; k != none; k = next[k]) {
        const float e = excess(points[k]);
        if (e > bestExcess) {
            bestExcess = e;
            best = k;
        }
    }
    return best;
}

void SmallestEnclosingSphere::pivot()
{
    uint32_t t = next[head];
    moveToFront(t);
    for (;;) {
        const float oldSquaredRadius = currentSquaredRadius;
        const uint32_t chosen = findPivot(t);
        if (chosen == none)
            return;
        // The next start is taken before the list is reordered.
        t = supportEnd == chosen ? next[chosen] : supportEnd;
        push(points[chosen]);
        moveToFront(supportEnd);
        pop();
        if (supportEnd == chosen)
            supportEnd = next[chosen];
        moveElementToFront(chosen);
        // The loop stops once the radius stops growing, which also ends it on non-number radii.
        if (!(currentSquaredRadius > oldSquaredRadius))
            return;
    }
}

void SmallestEnclosingSphere::solve()
{
    if (head == none)
        return;
    pivot();
}

BoundingSphere* createBoundingSphere(const float* points, uint32_t count)
{
    // No points give a default-constructed sphere; the solver never runs on an empty list.
    if (count == 0)
        return new BoundingSphere();
    SmallestEnclosingSphere solver(points, count);
    solver.solve();
    return new BoundingSphere(solver.center(), std::sqrt(solver.squaredRadius()));
}

} // namespace k7r
