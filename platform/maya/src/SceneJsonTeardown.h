// Releasing scene-file JSON without allocating. The JSON library destroys an
// array or object by first moving its elements into a list of its own, which
// takes memory; when memory has run out that allocation fails inside a
// destructor and ends the process. Internal to the stand-in.
#pragma once

#include "SceneFileError.h"

namespace k7r_standin {

// Empties `value` from its innermost elements out, allocating nothing, so
// that destroying it afterwards allocates nothing either.
void dismantle(SceneJson& value) noexcept;

// Dismantles the value when the scope ends, however it ends.
class DismantleAtExit {
public:
    explicit DismantleAtExit(SceneJson& value) : value_(value) {}
    ~DismantleAtExit() { dismantle(value_); }
    DismantleAtExit(const DismantleAtExit&) = delete;
    DismantleAtExit& operator=(const DismantleAtExit&) = delete;

private:
    SceneJson& value_;
};

} // namespace k7r_standin
