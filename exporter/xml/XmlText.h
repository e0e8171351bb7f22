// Text written into XML attribute values.
#pragma once

#include <ostream>
#include <string>

// Escapes the markup characters & < > " as &amp; &lt; &gt; &quot;, so that
// names, paths and string values taken from the scene cannot break the
// document. Numbers and identifiers are written directly and need no escaping.
std::string escapeXmlAttribute(const std::string& text);

// Writes `text` escaped as above.
void writeXmlAttributeText(std::ostream& out, const std::string& text);
