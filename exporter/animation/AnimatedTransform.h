// One transform that a clip animates, with the clip's curves that drive it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace k7r {

struct AnimatedTransform {
    // The transform's partial path name.
    std::string path;
    // Long attribute name -> member index of the clip's curve that drives
    // it. The first curve found for an attribute is kept.
    std::map<std::string, std::int32_t> curves;
};

// The transforms one clip animates, by partial path name (bytewise order).
using AnimatedTransforms = std::map<std::string, AnimatedTransform>;

} // namespace k7r
