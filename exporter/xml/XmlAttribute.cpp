/*
 * Writes one ` name="value"` attribute: text goes through the shared escaper, booleans as fixed
 * words.
 */
#include "exporter/xml/XmlAttribute.h"

namespace k7r {

void writeXmlAttribute(std::ostream& out, const char* name, const std::string& text)
{
    out << ' ' << name << "=\"";
    writeXmlAttributeText(out, text);
    out << '"';
}

void writeXmlAttribute(std::ostream& out, const char* name, const char* text)
{
    // Converted so both text forms share one escaping path.
    writeXmlAttribute(out, name, std::string(text));
}

void writeXmlAttribute(std::ostream& out, const char* name, bool value)
{
    out << ' ' << name << (value ? "=\"true\"" : "=\"false\"");
}

} // namespace k7r
