// Text written into XML attribute values.
#pragma once

#include <ostream>
#include <string>

namespace k7r {

// Escapes the markup characters & < > " as &amp; &lt; &gt; &quot;, and
// replaces each control byte that XML 1.0 cannot hold (0x00-0x08, 0x0B, 0x0C,
// 0x0E-0x1F) by "?", so that names, paths and string values taken from the
// scene cannot break the document. Tab, line feed and carriage return stay.
// Numbers and identifiers are written directly and need no escaping.
std::string escapeXmlAttribute(const std::string& text);

// Writes `text` escaped as above.
void writeXmlAttributeText(std::ostream& out, const std::string& text);

} // namespace k7r
