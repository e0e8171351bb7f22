#include "exporter/common/AsciiLowerCase.h"

namespace k7r {

std::string toLowerAscii(const std::string& text)
{
    std::string lower = text;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

} // namespace k7r
