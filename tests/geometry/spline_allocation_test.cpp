// A spline whose table allocation fails while it is rebuilt keeps its old
// tables and frees them once (the sanitizer run shows a double free).
#include "support/FailingAllocations.h"

#include <gtest/gtest.h>

#include <new>

#include "geometry/CubicSpline.h"

using namespace k7r;

namespace {

TEST(SplineAllocation, FailedRebuildKeepsTheOldTables)
{
    const Point3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 1, 1}};
    for (long failAfter : {0L, 1L}) {
        CubicSpline spline(4, points, 0);
        const float length = spline.totalLength;
        const float* lengths = spline.cumulativeLengths;
        {
            k7r_test::AllocationFaultScope scope;
            k7r_test::allocationsBeforeFailure = failAfter;
            EXPECT_THROW(spline.rebuild(), std::bad_alloc) << failAfter;
        }
        EXPECT_EQ(spline.cumulativeLengths, lengths) << failAfter;
        EXPECT_EQ(spline.totalLength, length) << failAfter;
        Point3 position{}, tangent{};
        spline.evaluate(1.0f, position, tangent);
        EXPECT_FLOAT_EQ(position.x, 3.0f) << failAfter;
    }
}

} // namespace
