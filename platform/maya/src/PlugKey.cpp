/*
 * Builds keys by walking parent links up and then reversing, so steps run from the top-level
 * attribute down. A key is resolved once each array before the leaf has an index.
 */
#include "PlugKey.h"

#include <algorithm>

namespace k7r_standin {

PlugKey keyForAttribute(const AttrDef* attribute) {
    PlugKey key;
    for (const AttrDef* at = attribute; at != nullptr; at = at->parent) {
        key.steps.push_back({at, -1});
    }
    std::reverse(key.steps.begin(), key.steps.end());
    return key;
}

bool keyIsResolved(const PlugKey& key) {
    for (size_t i = 0; i + 1 < key.steps.size(); ++i) {
        if (key.steps[i].attribute->array && key.steps[i].index < 0) return false;
    }
    return true;
}

} // namespace k7r_standin
