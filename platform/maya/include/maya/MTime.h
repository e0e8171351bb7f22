// Host API: a moment or a span of time, as a value in a unit (frames at a
// frame rate, seconds, milliseconds, ...). The value keeps the unit it was
// given in; conversions are exact where the units' tick counts allow it
// (see README.md, "Time").
#pragma once

#include <maya/MStatus.h>

class MTime {
public:
    enum Unit {
        kInvalid = 0,
        kHours,
        kMinutes,
        kSeconds,
        kMilliseconds,
        kGames,      // 15 frames per second
        kFilm,       // 24
        kPALFrame,   // 25
        kNTSCFrame,  // 30
        kShowScan,   // 48
        kPALField,   // 50
        kNTSCField,  // 60
        kLast
    };

    MTime() : MTime(0.0) {}
    MTime(double value, Unit unit = uiUnit()) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    MStatus setValue(double value);
    // Keeps the moment and expresses it in `unit` (the value changes).
    MStatus setUnit(Unit unit);
    // The value in `unit`.
    double as(Unit unit) const;

    // The difference, in the left operand's unit.
    MTime operator-(const MTime& right) const;
    // The same moment (after converting the right operand to the left's unit).
    bool operator==(const MTime& right) const;
    bool operator!=(const MTime& right) const { return !(*this == right); }

    // The user's time unit: film (24 frames per second).
    static Unit uiUnit();

private:
    double value_;
    Unit unit_;
};
