// Which plug of a node: the chain of attributes from a top-level attribute
// down to the plug's attribute, each with its logical element index (-1 where
// no element is chosen). "inputs[2].color" is {(inputs, 2), (color, -1)}.
// Internal to the stand-in.
#pragma once

#include "AttributeDef.h"

#include <tuple>
#include <vector>

namespace k7r_standin {

struct PlugStep {
    const AttrDef* attribute = nullptr;
    int index = -1;

    bool operator==(const PlugStep& other) const {
        return attribute == other.attribute && index == other.index;
    }
    bool operator<(const PlugStep& other) const {
        return std::tie(attribute, index) < std::tie(other.attribute, other.index);
    }
};

struct PlugKey {
    std::vector<PlugStep> steps;

    const AttrDef* leaf() const { return steps.empty() ? nullptr : steps.back().attribute; }
    bool empty() const { return steps.empty(); }
    bool operator==(const PlugKey& other) const { return steps == other.steps; }
    bool operator!=(const PlugKey& other) const { return !(steps == other.steps); }
    bool operator<(const PlugKey& other) const { return steps < other.steps; }
};

// The key of `attribute` with no element chosen on any array on the way.
PlugKey keyForAttribute(const AttrDef* attribute);

// True when every array on the way has an element chosen, i.e. the key names
// one value (the attribute itself may still be an array).
bool keyIsResolved(const PlugKey& key);

} // namespace k7r_standin
