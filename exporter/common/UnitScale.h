// The factor between the host's internal length unit and the user's.
#pragma once

namespace k7r {

// 1 / (one user length unit in the host's internal unit): a length the host
// gives in its internal unit, multiplied by it, is in the user's unit.
double userUnitScale();

} // namespace k7r
