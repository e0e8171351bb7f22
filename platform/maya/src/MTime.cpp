// Time values. Every unit is a whole number of the host's ticks (6000 per
// second), so a conversion is one multiplication of the value by the source
// unit's ticks and one division by the target's: whole frames convert
// exactly whenever the result is representable, and the same moment
// converted into the same unit along any route gives the same double.
#include <maya/MTime.h>

namespace {

// Ticks in one unit; 0 for kInvalid and kLast.
double ticksPer(MTime::Unit unit) {
    switch (unit) {
    case MTime::kHours: return 21600000.0;
    case MTime::kMinutes: return 360000.0;
    case MTime::kSeconds: return 6000.0;
    case MTime::kMilliseconds: return 6.0;
    case MTime::kGames: return 400.0;
    case MTime::kFilm: return 250.0;
    case MTime::kPALFrame: return 240.0;
    case MTime::kNTSCFrame: return 200.0;
    case MTime::kShowScan: return 125.0;
    case MTime::kPALField: return 120.0;
    case MTime::kNTSCField: return 100.0;
    case MTime::kInvalid:
    case MTime::kLast: break;
    }
    return 0.0;
}

} // namespace

MStatus MTime::setValue(double value) {
    value_ = value;
    return MStatus();
}

MStatus MTime::setUnit(Unit unit) {
    if (ticksPer(unit) == 0.0 || ticksPer(unit_) == 0.0) return MStatus(MS::kInvalidParameter);
    value_ = as(unit);
    unit_ = unit;
    return MStatus();
}

double MTime::as(Unit unit) const {
    if (unit == unit_) return value_;
    const double to = ticksPer(unit);
    return to == 0.0 ? 0.0 : value_ * ticksPer(unit_) / to;
}

MTime MTime::operator-(const MTime& right) const { return MTime(value_ - right.as(unit_), unit_); }

bool MTime::operator==(const MTime& right) const { return value_ == right.as(unit_); }

MTime::Unit MTime::uiUnit() { return kFilm; }
