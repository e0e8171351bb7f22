/*
 * Asks the host how long one user length unit is internally.
 */
#include "exporter/common/UnitScale.h"

#include <maya/MDistance.h>

namespace k7r {

double userUnitScale()
{
    return 1.0 / MDistance::uiToInternal(1.0);
}

} // namespace k7r
