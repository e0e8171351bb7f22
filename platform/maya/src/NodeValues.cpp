/*
 * Reads numbers straight from a node's stored values. The bool and three-component readers both go
 * through numberAt, so a missing or unreadable attribute reads as 0.
 */
#include "NodeValues.h"

#include "ValueConversion.h"

#include <string>

namespace k7r_standin {

double numberAt(const Node& node, const char* attribute) {
    const AttrDef* found = node.findAttribute(attribute);
    double number = 0.0;
    if (found == nullptr || !readNumber(*found, node.value(keyForAttribute(found)), number)) {
        return 0.0;
    }
    return number;
}

bool boolAt(const Node& node, const char* attribute) { return numberAt(node, attribute) != 0.0; }

void tripleAt(const Node& node, const char* stem, const char* suffixes, double out[3]) {
    for (int i = 0; i < 3; ++i) {
        // With stem "t" and suffixes "XYZ" this reads tX, tY and tZ, so suffixes needs at least
        // three characters.
        out[i] = numberAt(node, (std::string(stem) + suffixes[i]).c_str());
    }
}

} // namespace k7r_standin
