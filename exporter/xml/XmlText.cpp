/*
 * Escapes text for XML attribute values in two forms that share one per-byte rule: replacementFor
 * gives a byte's replacement, or null when the byte stays as it is. writeXmlAttributeText streams
 * runs of unchanged bytes straight from the input, and escapeXmlAttribute builds a new string.
 */
#include "exporter/xml/XmlText.h"

namespace k7r {

namespace {

// XML 1.0 cannot hold the control bytes other than tab, line feed and
// carriage return, not even as character references: they become "?".
bool isForbiddenControl(char c)
{
    // Cast to unsigned so that bytes 0x80 and above, which are negative as a signed char, are not
    // taken for control bytes, and UTF-8 sequences pass through.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

const char* replacementFor(char c)
{
    switch (c) {
    case '&': return "&amp;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    case '"': return "&quot;";
    default: return isForbiddenControl(c) ? "?" : nullptr;
    }
}

} // namespace

void writeXmlAttributeText(std::ostream& out, const std::string& text)
{
    std::string::size_type start = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i) {
        const char* replacement = replacementFor(text[i]);
        if (!replacement)
            continue;
        // Before each replacement, the unchanged run since start is written. For "a<b" this writes
        // "a", then "&lt;", and the write after the loop gives "b".
        out.write(text.data() + start, static_cast<std::streamsize>(i - start));
        out << replacement;
        start = i + 1;
    }
    out.write(text.data() + start, static_cast<std::streamsize>(text.size() - start));
}

std::string escapeXmlAttribute(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        const char* replacement = replacementFor(c);
        if (replacement)
            result += replacement;
        else
            result += c;
    }
    return result;
}

} // namespace k7r
