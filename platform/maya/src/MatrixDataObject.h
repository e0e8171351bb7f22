// A matrix data object: a transformation kept as its components, so that the
// host gives back exactly what was stored (no matrix is multiplied out and
// decomposed). Internal to the stand-in.
#pragma once

#include "SceneObject.h"

namespace k7r_standin {

struct MatrixDataObject : SceneObject {
    MFn::Type apiType() const override { return MFn::kMatrixData; }

    double translate[3] = {0.0, 0.0, 0.0};
    double rotate[3] = {0.0, 0.0, 0.0};  // radians
    int rotateOrder = 0;                 // 0 xyz, 1 yzx, 2 zxy, 3 xzy, 4 yxz, 5 zyx
    double scale[3] = {1.0, 1.0, 1.0};
};

} // namespace k7r_standin
