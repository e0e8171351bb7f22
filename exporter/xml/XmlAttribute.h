// Writing one attribute of an XML start tag: ` name="value"`.
#pragma once

#include "exporter/xml/XmlText.h"

#include <ostream>
#include <string>
#include <type_traits>

namespace k7r {

// A text value, escaped (markup characters, and bytes XML cannot hold).
void writeXmlAttribute(std::ostream& out, const char* name, const std::string& text);
void writeXmlAttribute(std::ostream& out, const char* name, const char* text);

// A boolean, as "true" or "false".
void writeXmlAttribute(std::ostream& out, const char* name, bool value);

// A number in the stream's default format. Character-sized integers (bone
// indices, for example) are written as numbers, never as characters.
template <class Number,
          std::enable_if_t<std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>,
                           int> = 0>
void writeXmlAttribute(std::ostream& out, const char* name, Number value)
{
    out << ' ' << name << "=\"" << +value << '"';
}

// Three numbers separated by single blanks: a vector or a colour.
template <class Number>
void writeXmlAttribute(std::ostream& out, const char* name, Number a, Number b, Number c)
{
    out << ' ' << name << "=\"" << +a << ' ' << +b << ' ' << +c << '"';
}

// Four numbers separated by single blanks: a colour with its alpha.
template <class Number>
void writeXmlAttribute(std::ostream& out, const char* name, Number a, Number b, Number c, Number d)
{
    out << ' ' << name << "=\"" << +a << ' ' << +b << ' ' << +c << ' ' << +d << '"';
}

} // namespace k7r
