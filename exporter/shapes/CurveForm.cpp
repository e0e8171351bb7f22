#include "exporter/shapes/CurveForm.h"

#include <algorithm>
#include <cstdint>

namespace k7r {

CurveForm curveForm(int form, int degree, unsigned controlVertexCount)
{
    std::int64_t dropped = 0;
    CurveForm result{"open", false, 0};
    if (form == 1) {
        dropped = 1;
        result = CurveForm{"closed", true, 0};
    } else if (form == 2) {
        dropped = degree;
        result = CurveForm{"closed", true, 0};
    }
    // Signed, so that dropping more than there is keeps none; never more than
    // there is, whatever degree the host reports.
    const std::int64_t count = controlVertexCount;
    result.keptControlVertices = static_cast<unsigned>(std::clamp<std::int64_t>(count - dropped, 0, count));
    return result;
}

} // namespace k7r
