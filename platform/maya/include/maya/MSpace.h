// Host API: the coordinate spaces that transform queries are asked in.
#pragma once

class MSpace {
public:
    enum Space {
        kInvalid = 0,
        // The node's local transformation: what its own attributes hold.
        kTransform,
        kPreTransform,
        kPostTransform,
        kWorld,
        kLast,
        // Object space is the space before the node's own transformation.
        kObject = kPreTransform,
    };
};
