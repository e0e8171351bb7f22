// Joining texts rendered into separate in-memory streams.
#pragma once

#include <ostream>
#include <sstream>

namespace k7r {

// Appends the text of `part` to `out`. A part whose stream failed (its text
// could not grow) is incomplete, so `out` is marked failed instead and
// whoever checks it drops the whole text.
inline void appendText(std::ostream& out, const std::ostringstream& part)
{
    if (part.fail())
        out.setstate(std::ios::failbit);
    else
        out << part.str();
}

} // namespace k7r
