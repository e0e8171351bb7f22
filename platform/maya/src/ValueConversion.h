// The host's conversions between a plug's stored value and the type a caller
// reads or writes. Numbers convert among bool, integer and floating kinds;
// text and numbers never convert into each other. Internal to the stand-in.
#pragma once

#include "AttributeDef.h"

#include <string>

namespace k7r_standin {

// Reads of a stored value; false when the attribute's kind refuses the type.
bool readNumber(const AttrDef& attribute, const Value& value, double& out);
bool readInteger(const AttrDef& attribute, const Value& value, long long& out);
bool readText(const AttrDef& attribute, const Value& value, std::string& out);

// The value to store for a number written to the attribute; false when the
// attribute does not hold numbers.
bool numberToValue(const AttrDef& attribute, double number, Value& out);
bool integerToValue(const AttrDef& attribute, long long number, Value& out);
bool textToValue(const AttrDef& attribute, const std::string& text, Value& out);

// A floating value truncated toward zero and clamped to [low, high]; NaN
// gives 0.
long long truncateToInteger(double value, long long low, long long high);

} // namespace k7r_standin
