// The names scene files use for time units and tangent types, and the host
// enumerators they stand for. Internal to the stand-in.
#pragma once

#include <maya/MFnAnimCurve.h>
#include <maya/MTime.h>

#include <string>

namespace k7r_standin {

// "film" -> MTime::kFilm, ...; kInvalid for a name the format does not know.
MTime::Unit timeUnitNamed(const std::string& name);
// "linear" -> kTangentLinear, ...; kTangentGlobal for an unknown name.
MFnAnimCurve::TangentType tangentNamed(const std::string& name);

} // namespace k7r_standin
