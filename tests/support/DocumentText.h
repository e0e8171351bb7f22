// Pieces of exported documents, for tests that compare them.
#pragma once

#include <cstddef>
#include <string>

namespace k7r_test {

// From the section's start line ("  <Name>\n") through its end line
// ("  </Name>\n"); the rest of the document when the end line is missing;
// empty when the section is absent.
inline std::string sectionText(const std::string& document, const std::string& name)
{
    const std::string open = "  <" + name + ">\n";
    const std::string close = "  </" + name + ">\n";
    const auto begin = document.find(open);
    if (begin == std::string::npos)
        return std::string();
    const auto end = document.find(close, begin);
    if (end == std::string::npos)
        return document.substr(begin);
    return document.substr(begin, end + close.size() - begin);
}

// How often `part` occurs in `text`, overlapping occurrences included.
inline std::size_t countOccurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace k7r_test
