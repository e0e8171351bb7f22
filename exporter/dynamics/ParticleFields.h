// The Gravity and Air children of a particle system's element: the force and
// the wind velocity of the fields acting on it, in the user's length unit.
#pragma once

#include <ostream>

class MFnAirField;
class MFnGravityField;

namespace k7r {

// "      <Gravity force="x y z"/>\n": direction times magnitude.
void writeGravityElement(const MFnGravityField& gravity, double unitScale, std::ostream& out);

// "      <Air velocity="x y z"/>\n": direction times magnitude times speed.
void writeAirElement(const MFnAirField& air, double unitScale, std::ostream& out);

} // namespace k7r
