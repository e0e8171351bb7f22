#include "exporter/xml/XmlText.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace k7r;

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
                      EscapeCase{"Latin1Bytes", "\xe9t\xe9", "\xe9t\xe9"},
                      EscapeCase{"ControlBytes", "a\x01" "b\x08\x0b\x0c\x0e\x1f" "c",
                                 "a?b?????c"},
                      EscapeCase{"TabLineFeedReturnStay", "a\tb\nc\rd", "a\tb\nc\rd"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A NUL inside a text is replaced like the other control bytes, and the text
// after it is kept.
TEST(XmlTextNul, NulByteBecomesQuestionMark)
{
    const std::string text("a\0b", 3);
    EXPECT_EQ(escapeXmlAttribute(text), "a?b");
}

} // namespace
