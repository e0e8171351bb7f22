#include "exporter/XmlText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct EscapeCase {
    const char* input;
    const char* expected;
};

class XmlTextTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(XmlTextTest, EscapesMarkupCharactersOnly)
{
    const EscapeCase& c = GetParam();
    EXPECT_EQ(escapeXmlAttribute(c.input), c.expected);
    std::ostringstream stream;
    writeXmlAttributeText(stream, c.input);
    EXPECT_EQ(stream.str(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XmlTextTest,
    ::testing::Values(EscapeCase{"", ""},
                      EscapeCase{"plain_name|child", "plain_name|child"},
                      EscapeCase{"a&b", "a&amp;b"},
                      EscapeCase{"<tag attr=\"x\">", "&lt;tag attr=&quot;x&quot;&gt;"},
                      EscapeCase{"&amp;", "&amp;amp;"},
                      EscapeCase{"it's C:\\dir\\f.png", "it's C:\\dir\\f.png"},
                      EscapeCase{"\xe9t\xe9", "\xe9t\xe9"}));

} // namespace
