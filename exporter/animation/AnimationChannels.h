// The transform channels the Animation section carries, and the groups they
// are written in.
#pragma once

#include <array>
#include <cstddef>

namespace k7r {

// Channels by number: translateX..Z (0-2), rotateX..Z (3-5), scaleX..Z (6-8)
// and visibility (9).
constexpr std::size_t channelCount = 10;
constexpr std::size_t visibilityChannel = 9;

// The long attribute name that selects each channel's curve.
extern const std::array<const char*, channelCount> channelAttributes;

// A three-channel group written as one vector attribute of a Keyframe, with
// its two tangent markers ` ip<letter>in` and ` ip<letter>out`.
struct ChannelGroup {
    // What the host's values are and how they are written.
    enum class Quantity {
        Length,  // centimetres, written in the user's unit
        Angle,   // radians, written in degrees after the node's orientations
        Factor,  // written as they are
    };
    std::size_t first;
    const char* attribute;
    const char* letter;
    Quantity quantity;
};
constexpr std::size_t channelGroupCount = 3;

// Translation, rotation and scale, in the order a Keyframe lists them.
extern const std::array<ChannelGroup, channelGroupCount> channelGroups;

} // namespace k7r
