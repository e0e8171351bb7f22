#include "AnimationNames.h"

namespace k7r_standin {
namespace {

template <typename Enum>
struct Named {
    const char* name;
    Enum value;
};

const Named<MTime::Unit> kTimeUnits[] = {
    {"ms", MTime::kMilliseconds}, {"s", MTime::kSeconds},      {"min", MTime::kMinutes},
    {"hour", MTime::kHours},      {"game", MTime::kGames},     {"film", MTime::kFilm},
    {"pal", MTime::kPALFrame},    {"ntsc", MTime::kNTSCFrame}, {"show", MTime::kShowScan},
    {"palf", MTime::kPALField},   {"ntscf", MTime::kNTSCField},
};

using T = MFnAnimCurve;
const Named<T::TangentType> kTangents[] = {
    {"global", T::kTangentGlobal},   {"fixed", T::kTangentFixed},
    {"linear", T::kTangentLinear},   {"flat", T::kTangentFlat},
    {"smooth", T::kTangentSmooth},   {"step", T::kTangentStep},
    {"slow", T::kTangentSlow},       {"fast", T::kTangentFast},
    {"clamped", T::kTangentClamped}, {"plateau", T::kTangentPlateau},
    {"stepNext", T::kTangentStepNext}, {"auto", T::kTangentAuto},
};

template <typename Enum, size_t N>
Enum lookup(const Named<Enum> (&table)[N], const std::string& name, Enum otherwise) {
    for (const Named<Enum>& row : table) {
        if (name == row.name) return row.value;
    }
    return otherwise;
}

} // namespace

MTime::Unit timeUnitNamed(const std::string& name) {
    return lookup(kTimeUnits, name, MTime::kInvalid);
}

MFnAnimCurve::TangentType tangentNamed(const std::string& name) {
    return lookup(kTangents, name, MFnAnimCurve::kTangentGlobal);
}

} // namespace k7r_standin
