// The k7R_ extra attributes: attributes that users add to nodes to carry
// physics and joint settings. Each table lists them with their types and
// defaults, in the order in which they appear in an element.
#pragma once

#include <cstdint>

namespace k7r {

enum class ExtraAttributeType : std::int32_t {
    Bool = 0,
    Float = 1,
    Int = 2,
    String = 3,
};

// One row of a table. Only the default of the row's own type is used.
struct ExtraAttributeSpec {
    ExtraAttributeType type;
    bool boolDefault;
    float floatDefault;
    std::int32_t intDefault;
    const char* stringDefault;
    // "k7R_" followed by xmlAttribute: the name looked up on the node.
    const char* mayaAttribute;
    // The name written into the element.
    const char* xmlAttribute;
};

// Written on TransformGroup elements of transforms that are not joints.
extern const ExtraAttributeSpec transformGroupAttributes[15];
// Written on Shape elements of meshes with a rigid-body flag or compound children.
extern const ExtraAttributeSpec shapePhysicsAttributes[14];
// Written on TransformGroup elements of transforms marked with k7R_joint.
extern const ExtraAttributeSpec jointAttributes[12];

constexpr std::uint32_t transformGroupAttributeCount = 15;
constexpr std::uint32_t shapePhysicsAttributeCount = 14;
constexpr std::uint32_t jointAttributeCount = 12;

} // namespace k7r
