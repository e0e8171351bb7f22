// Host API: a length with its unit, and the conversion between the user's
// length unit (a scene setting) and the host's internal unit, the centimetre.
#pragma once

#include <maya/MStatus.h>

class MDistance {
public:
    enum Unit {
        kInvalid = 0,
        kInches,
        kFeet,
        kYards,
        kMiles,
        kMillimeters,
        kCentimeters,
        kKilometers,
        kMeters,
        kLast,
    };

    MDistance() = default;
    MDistance(double value, Unit unit = kCentimeters) : value_(value), unit_(unit) {}

    double value() const { return value_; }
    Unit unit() const { return unit_; }
    // The same length in another unit.
    double as(Unit unit, MStatus* status = nullptr) const;
    double asCentimeters() const { return as(kCentimeters); }
    double asMeters() const { return as(kMeters); }

    // A length in the user's unit converted to the internal unit, and back.
    static double uiToInternal(double value);
    static double internalToUI(double value);
    // The user's unit (from the scene) and the internal unit (centimetres).
    static Unit uiUnit();
    static Unit internalUnit();

private:
    double value_ = 0.0;
    Unit unit_ = kCentimeters;
};
