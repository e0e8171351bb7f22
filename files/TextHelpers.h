// Text helpers for attribute values and numbers read from the scene.
#pragma once

#include <string>

namespace k7r {

// Replaces every occurrence of search in subject, scanning on after each
// inserted replacement (a replacement is never scanned again). An empty
// search text changes nothing.
void replaceAll(std::string& subject, const std::string& search, const std::string& replacement);

// Reads a decimal number: spaces, an optional "-", digits, an optional "."
// with digits, an optional lower-case "e" with an optional sign and digits.
// Each step rounds to single precision in a fixed order so that results are
// the same on every build. out always receives the value (0 when nothing was
// read); returns a pointer just after the last character consumed.
const char* parseFloat(const char* text, float& out);

} // namespace k7r
