// The host's type hierarchy: every MFn type's parent type and its name text.
// Internal to the stand-in.
#pragma once

#include <maya/MFn.h>

namespace k7r_standin {

// True when `type` is `base` or derives from it. kInvalid derives from
// nothing and nothing derives from it.
bool typeDerivesFrom(MFn::Type type, MFn::Type base);

// The enumerator's name, e.g. "kPhong" (what MObject::apiTypeStr shows).
const char* typeText(MFn::Type type);

// The type named by its enumerator text ("kParticle"), or kInvalid.
MFn::Type typeFromText(const char* text);

} // namespace k7r_standin
