/*
 * Defines the attribute names by channel number and the three vector groups, which start at
 * channels 0, 3 and 6 in Keyframe order.
 */
#include "exporter/animation/AnimationChannels.h"

namespace k7r {

const std::array<const char*, channelCount> channelAttributes = {{
    "translateX", "translateY", "translateZ",
    "rotateX", "rotateY", "rotateZ",
    "scaleX", "scaleY", "scaleZ",
    "visibility",
}};

const std::array<ChannelGroup, channelGroupCount> channelGroups = {{
    {0, "translation", "t", ChannelGroup::Quantity::Length},
    {3, "rotation", "r", ChannelGroup::Quantity::Angle},
    {6, "scale", "s", ChannelGroup::Quantity::Factor},
}};

} // namespace k7r
