// The keys of one animated transform, gathered per key time across its
// channel curves.
#pragma once

#include "exporter/animation/AnimationChannels.h"

#include <array>
#include <cstdint>
#include <map>

namespace k7r {

// The values of one transform at one key time. Zero-filled when made: no
// channel keyed, every value and tangent type 0 (which is never linear).
struct KeyframeRecord {
    // Milliseconds, absolute on the host's time line.
    double time = 0.0;
    // True where the channel has a key at exactly this time.
    std::array<bool, channelCount> hasKey{};
    // Host internal units: lengths in centimetres, angles in radians.
    std::array<double, channelCount> value{};
    // The host's tangent types of the channel's key at this time.
    std::array<std::int32_t, channelCount> inTangentType{};
    std::array<std::int32_t, channelCount> outTangentType{};
};

// Records by their exact time in milliseconds: keys of different channels at
// the same time, bit for bit, share one record.
using KeyframeMap = std::map<double, KeyframeRecord>;

// Per channel, the member index of the curve that animates it, or -1.
using ChannelCurveIndex = std::array<std::int32_t, channelCount>;

} // namespace k7r
