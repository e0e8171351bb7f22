#include "support/XmlCheck.h"

#include "support/TempDir.h"

#include <libxml/parser.h>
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

} // namespace

::testing::AssertionResult isWellFormedXml(const std::string& text)
{
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return ::testing::AssertionFailure() << "document too large to check";
    std::unique_ptr<xmlParserCtxt, ContextDeleter> context(xmlNewParserCtxt());
    if (!context)
        return ::testing::AssertionFailure() << "libxml2 could not make a parser";
    // No network, no entity expansion from outside, and the errors are
    // reported here instead of on the console.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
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

} // namespace k7r_test
