#include "support/DocumentedFlags.h"

#include "support/TempDir.h"

#include <regex>
#include <sstream>

namespace k7r_test {

std::vector<DocumentedFlag> readmeFlagTable()
{
    static const std::regex row(R"(^\| `(-[^`]+)` \| `(-[^`]+)` \| (.+) \|$)");
    std::istringstream in(readFileText(std::string(K7R_SOURCE_DIR) + "/README.md"));
    std::vector<DocumentedFlag> flags;
    std::smatch match;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_match(line, match, row))
            flags.push_back({match[1], match[2], match[3]});
    }
    return flags;
}

} // namespace k7r_test
