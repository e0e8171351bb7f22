#include "exporter/xml/XmlText.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct EscapeCase {
    const char* name;
    const char* input;
    const char* expected;
};

// ctest lists each case by its name rather than by its bytes.
void PrintTo(const EscapeCase& c, std::ostream* out)
{
    *out << c.name;
}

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
    ::testing::Values(EscapeCase{"Empty", "", ""},
                      EscapeCase{"PlainName", "plain_name|child", "plain_name|child"},
                      EscapeCase{"Ampersand", "a&b", "a&amp;b"},
                      EscapeCase{"Markup", "<tag attr=\"x\">", "&lt;tag attr=&quot;x&quot;&gt;"},
                      EscapeCase{"EntityText", "&amp;", "&amp;amp;"},
                      EscapeCase{"ApostropheAndBackslashes", "it's C:\\dir\\f.png",
                                 "it's C:\\dir\\f.png"},
                      EscapeCase{"Latin1Bytes", "\xe9t\xe9", "\xe9t\xe9"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

} // namespace
