#include "support/XmlCheck.h"

#include "support/TempDir.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>
#include <libxml/xmlerror.h>

#include <filesystem>
#include <limits>
#include <memory>

namespace k7r_test {

namespace {

struct ContextDeleter {
    void operator()(xmlParserCtxt* context) const { xmlFreeParserCtxt(context); }
};
struct DocDeleter {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
struct XPathContextDeleter {
    void operator()(xmlXPathContext* context) const { xmlXPathFreeContext(context); }
};
struct XPathObjectDeleter {
    void operator()(xmlXPathObject* object) const { xmlXPathFreeObject(object); }
};
struct XmlCharDeleter {
    void operator()(xmlChar* text) const { xmlFree(text); }
};

} // namespace

::testing::AssertionResult isWellFormedXml(const std::string& text)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return ::testing::AssertionFailure() << "document too large to check";
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context)
        return ::testing::AssertionFailure() << "libxml2 could not make a parser";
    // No network, no entity expansion from outside, and the errors are
    // reported here instead of on the console. Documents may nest thousands
    // of elements deep, past libxml2's default depth limit of 256, which
    // XML_PARSE_HUGE lifts: the check is for well-formedness.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE;
    std::unique_ptr<xmlDoc, DocDeleter> doc(xmlCtxtReadMemory(
        context.get(), text.data(), static_cast<int>(text.size()), "document.xml", nullptr,
        options));
    if (doc && context->wellFormed)
        return ::testing::AssertionSuccess();
    const xmlError* error = xmlCtxtGetLastError(context.get());
    auto failure = ::testing::AssertionFailure() << "not well-formed XML";
    if (error && error->message)
        failure << " (line " << error->line << "): " << error->message;
    return failure;
}

::testing::AssertionResult isWellFormedXmlFile(const std::string& path)
{
    if (!std::filesystem::is_regular_file(path))
        return ::testing::AssertionFailure() << path << " is not a file";
    auto result = isWellFormedXml(readFileText(path));
    if (!result)
        result << " in " << path;
    return result;
}

std::vector<std::string> xmlAttributeValues(const std::string& text, const std::string& xpath)
{
    std::vector<std::string> values;
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return values;
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocDeleter> doc(xmlReadMemory(
        text.data(), static_cast<int>(text.size()), "document.xml", nullptr, options));
    if (!doc)
        return values;
    std::unique_ptr<xmlXPathContext, XPathContextDeleter> context(xmlXPathNewContext(doc.get()));
    if (!context)
        return values;
    std::unique_ptr<xmlXPathObject, XPathObjectDeleter> result(xmlXPathEvalExpression(
        reinterpret_cast<const xmlChar*>(xpath.c_str()), context.get()));
    if (!result || !result->nodesetval)
        return values;
    for (int i = 0; i < result->nodesetval->nodeNr; ++i) {
        std::unique_ptr<xmlChar, XmlCharDeleter> value(
            xmlNodeGetContent(result->nodesetval->nodeTab[i]));
        values.emplace_back(value ? reinterpret_cast<const char*>(value.get()) : "");
    }
    return values;
}

} // namespace k7r_test
