// Host API: the context in which plug values are evaluated. The stand-in
// evaluates every read in the normal context.
#pragma once

class MDGContext {
public:
    MDGContext();
    bool isNormal() const { return true; }

    // The normal context: the current time, no special evaluation.
    static MDGContext fsNormal;
};
