// Well-formedness checks with libxml2.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace k7r_test {

// Success when `text` parses as an XML document; otherwise the parser's
// first error (line and message).
::testing::AssertionResult isWellFormedXml(const std::string& text);

// The same for a file's content; fails when the file cannot be read.
::testing::AssertionResult isWellFormedXmlFile(const std::string& path);

// The values of the attributes an XPath expression selects (e.g.
// "//Attribute[@name='lbl']/@value"), as libxml2 reads them back: references
// resolved, in UTF-8. Empty when the text does not parse.
std::vector<std::string> xmlAttributeValues(const std::string& text, const std::string& xpath);

} // namespace k7r_test
