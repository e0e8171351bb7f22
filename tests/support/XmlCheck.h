// Well-formedness checks with libxml2.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace k7r_test {

// Success when `text` parses as an XML document; otherwise the parser's
// first error (line and message).
::testing::AssertionResult isWellFormedXml(const std::string& text);

// The same for a file's content; fails when the file cannot be read.
::testing::AssertionResult isWellFormedXmlFile(const std::string& path);

} // namespace k7r_test
