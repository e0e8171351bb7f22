// The value of an animation curve between, at and outside its keys. Internal
// to the stand-in; the rules are written down in README.md ("Animation").
#pragma once

#include "DataBlocks.h"

namespace k7r_standin {

// The curve's value at `time`, given in the unit of the keys' times.
double evaluateCurve(const AnimCurveData& curve, double time);

} // namespace k7r_standin
