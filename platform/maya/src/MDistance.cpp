// Lengths and units. The internal unit is the centimetre; the user's unit
// comes from the scene's settings.
#include <maya/MDistance.h>

#include "SceneInfo.h"

#include <string>

namespace {

// Centimetres in one unit; 0 for kInvalid and kLast.
double centimetresPer(MDistance::Unit unit) {
    switch (unit) {
    case MDistance::kInches: return 2.54;
    case MDistance::kFeet: return 30.48;
    case MDistance::kYards: return 91.44;
    case MDistance::kMiles: return 160934.4;
    case MDistance::kMillimeters: return 0.1;
    case MDistance::kCentimeters: return 1.0;
    case MDistance::kKilometers: return 100000.0;
    case MDistance::kMeters: return 100.0;
    case MDistance::kInvalid:
    case MDistance::kLast: break;
    }
    return 0.0;
}

MDistance::Unit unitNamed(const std::string& name) {
    if (name == "mm") return MDistance::kMillimeters;
    if (name == "cm") return MDistance::kCentimeters;
    if (name == "m") return MDistance::kMeters;
    if (name == "km") return MDistance::kKilometers;
    if (name == "in") return MDistance::kInches;
    if (name == "ft") return MDistance::kFeet;
    if (name == "yd") return MDistance::kYards;
    if (name == "mi") return MDistance::kMiles;
    return MDistance::kInvalid;
}

} // namespace

double MDistance::as(Unit unit, MStatus* status) const {
    const double from = centimetresPer(unit_);
    const double to = centimetresPer(unit);
    if (from == 0.0 || to == 0.0) {
        if (status != nullptr) {
            *status = MS::kInvalidParameter;
        }
        return 0.0;
    }
    if (status != nullptr) {
        *status = MS::kSuccess;
    }
    return unit == unit_ ? value_ : value_ * from / to;
}

MDistance::Unit MDistance::uiUnit() {
    const Unit unit = unitNamed(k7r_standin::sceneInfo().linearUnit);
    // The scene loader accepts only the names above; centimetres otherwise.
    return unit == kInvalid ? kCentimeters : unit;
}

MDistance::Unit MDistance::internalUnit() { return kCentimeters; }

double MDistance::uiToInternal(double value) { return value * centimetresPer(uiUnit()); }

double MDistance::internalToUI(double value) { return value / centimetresPer(uiUnit()); }
