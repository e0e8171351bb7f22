#include "exporter/common/UnitScale.h"

#include <maya/MDistance.h>

double userUnitScale()
{
    return 1.0 / MDistance::uiToInternal(1.0);
}
