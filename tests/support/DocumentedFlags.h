// The K7RExporter flag table of README.md, which k7rhost --help repeats.
#pragma once

#include <string>
#include <vector>

namespace k7r_test {

struct DocumentedFlag {
    std::string shortName;  // "-shap", "-f PATH"
    std::string longName;   // "-shapes", "-file PATH"
    std::string text;       // what the flag does, one line
};

// The rows "| `-shap` | `-shapes` | text |" of README.md, in order.
std::vector<DocumentedFlag> readmeFlagTable();

} // namespace k7r_test
