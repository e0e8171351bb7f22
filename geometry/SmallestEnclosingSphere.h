// The solver behind a mesh's bounding sphere.
#pragma once

#include <cstdint>
#include <vector>

#include "geometry/BoundingSphere.h"
#include "geometry/Point3.h"

namespace k7r {

// Solver for the smallest sphere enclosing a point set: Gaertner's
// move-to-front algorithm with pivoting, in single precision. One object
// serves one point set.
class SmallestEnclosingSphere {
public:
    SmallestEnclosingSphere(const float* points, uint32_t count);

    // Runs the solver; afterwards center() and squaredRadius() hold the result.
    void solve();

    const Point3& center() const { return centers[currentCenter]; }
    float squaredRadius() const { return currentSquaredRadius; }

private:
    static constexpr uint32_t none = 0xFFFFFFFFu;

    float excess(const Point3& p) const;
    bool push(const Point3& p);
    void pop() { --supportCount; }
    void moveToFront(uint32_t end);
    void pivot();
    uint32_t findPivot(uint32_t from) const;
    void moveElementToFront(uint32_t element);

    Point3 firstPoint{};
    float directions[4][3] = {};
    float coefficients[4][3] = {};
    float stepFactors[4] = {};
    float normTerms[4] = {};
    Point3 centers[4] = {};
    float squaredRadii[4] = {};
    int currentCenter = 0;
    float currentSquaredRadius = -1.0f;
    int32_t supportCount = 0;

    // The point list: a doubly linked list over copies of the points, kept
    // as index links so that a million points cost no million allocations.
    std::vector<Point3> points;
    std::vector<uint32_t> next;
    std::vector<uint32_t> previous;
    uint32_t head = none;
    uint32_t supportEnd = none;
};

// The smallest sphere enclosing count packed points (x, y, z each); the
// caller owns the result. No points give the all-zero sphere.
BoundingSphere* createBoundingSphere(const float* points, uint32_t count);

} // namespace k7r
