// Between two keys the curve is a cubic Hermite segment whose end slopes come
// from the out tangent of the left key and the in tangent of the right key.
// Step tangents hold a value instead, and a segment with linear tangents on
// both ends is the straight line, computed as such so that its values are
// exact where the line's are. Outside the keys the curve is constant (the
// host's "constant" infinity). Tangents whose shape the file cannot give
// (fixed, global, slow, fast) behave as smooth ones.
#include "AnimCurveEvaluation.h"

#include "AnimationNames.h"

#include <algorithm>

namespace k7r_standin {
namespace {

using Keys = std::vector<AnimCurveData::Key>;
using T = MFnAnimCurve;

double secant(const Keys& keys, size_t a, size_t b) {
    return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
}

// Catmull-Rom style: the slope between the neighbours, one-sided at the ends.
double smoothSlope(const Keys& keys, size_t k) {
    if (keys.size() < 2) return 0.0;
    if (k == 0) return secant(keys, 0, 1);
    if (k + 1 == keys.size()) return secant(keys, k - 1, k);
    return secant(keys, k - 1, k + 1);
}

bool hasEqualNeighbour(const Keys& keys, size_t k) {
    return (k > 0 && keys[k - 1].value == keys[k].value) ||
           (k + 1 < keys.size() && keys[k + 1].value == keys[k].value);
}

bool isEndOrExtremum(const Keys& keys, size_t k) {
    if (k == 0 || k + 1 == keys.size()) return true;
    const double before = keys[k - 1].value;
    const double here = keys[k].value;
    const double after = keys[k + 1].value;
    return (here >= before && here >= after) || (here <= before && here <= after);
}

// The slope of key k on its in side (towards k - 1) or out side (towards k + 1).
double slope(const Keys& keys, size_t k, bool inSide) {
    const T::TangentType type = tangentNamed(inSide ? keys[k].inTangent : keys[k].outTangent);
    switch (type) {
    case T::kTangentLinear: return inSide ? secant(keys, k - 1, k) : secant(keys, k, k + 1);
    case T::kTangentFlat:
    case T::kTangentStep:
    case T::kTangentStepNext: return 0.0;
    case T::kTangentClamped: return hasEqualNeighbour(keys, k) ? 0.0 : smoothSlope(keys, k);
    case T::kTangentPlateau:
    case T::kTangentAuto: return isEndOrExtremum(keys, k) ? 0.0 : smoothSlope(keys, k);
    default: return smoothSlope(keys, k);
    }
}

double hermite(const Keys& keys, size_t i, double time) {
    const AnimCurveData::Key& left = keys[i];
    const AnimCurveData::Key& right = keys[i + 1];
    const double span = right.time - left.time;
    const double s = (time - left.time) / span;
    const double s2 = s * s;
    const double s3 = s2 * s;
    const double m0 = slope(keys, i, false) * span;
    const double m1 = slope(keys, i + 1, true) * span;
    return (2.0 * s3 - 3.0 * s2 + 1.0) * left.value + (s3 - 2.0 * s2 + s) * m0 +
           (-2.0 * s3 + 3.0 * s2) * right.value + (s3 - s2) * m1;
}

} // namespace

double evaluateCurve(const AnimCurveData& curve, double time) {
    const Keys& keys = curve.keys;
    if (keys.empty()) return 0.0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The last key at or before `time`; a key after it exists.
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](double t, const AnimCurveData::Key& key) { return t < key.time; });
    const size_t i = static_cast<size_t>(after - keys.begin()) - 1;
    if (keys[i].time == time) return keys[i].value;
    const T::TangentType out = tangentNamed(keys[i].outTangent);
    if (out == T::kTangentStep) return keys[i].value;
    if (out == T::kTangentStepNext) return keys[i + 1].value;
    if (out == T::kTangentLinear && tangentNamed(keys[i + 1].inTangent) == T::kTangentLinear) {
        const double s = (time - keys[i].time) / (keys[i + 1].time - keys[i].time);
        return keys[i].value + (keys[i + 1].value - keys[i].value) * s;
    }
    return hermite(keys, i, time);
}

} // namespace k7r_standin
