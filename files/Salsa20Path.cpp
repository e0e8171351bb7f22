#include "files/Salsa20Path.h"

#include "files/Salsa20Avx2.h"
#include "files/Salsa20Portable.h"
#include "files/Salsa20Sse2.h"

namespace k7r {

namespace {

using GroupFunction = std::size_t (*)(uint32_t*, const uint8_t*, std::size_t, uint8_t*);

bool buildHasSse2()
{
#if K7R_SALSA20_SSE2
    return true;
#else
    return false;
#endif
}

// Processor support is asked of GCC's runtime, which also checks that the
// operating system saves the AVX registers.
bool processorHasAvx2()
{
#if K7R_SALSA20_AVX2
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}

// The path's group function; the portable one for a path this build lacks.
GroupFunction groupFunction(Salsa20Path path)
{
    switch (path) {
#if K7R_SALSA20_AVX2
    case Salsa20Path::Avx2:
        return salsa20XorGroupsAvx2;
#endif
#if K7R_SALSA20_SSE2
    case Salsa20Path::Sse2:
        return salsa20XorGroupsSse2;
#endif
    default:
        return salsa20XorGroupsPortable;
    }
}

Salsa20Path widestPath()
{
    Salsa20Path widest = Salsa20Path::Portable;
    for (Salsa20Path path : salsa20Paths)
        if (salsa20PathRuns(path))
            widest = path;
    return widest;
}

struct Choice {
    Salsa20Path path;
    GroupFunction function;
};

Choice choose(Salsa20Path path)
{
    return Choice{path, groupFunction(path)};
}

// The choice in use: the widest path, made on first use.
Choice& choice()
{
    static Choice chosen = choose(widestPath());
    return chosen;
}

} // namespace

const char* salsa20PathName(Salsa20Path path)
{
    switch (path) {
    case Salsa20Path::Sse2:
        return "sse2";
    case Salsa20Path::Avx2:
        return "avx2";
    default:
        return "portable";
    }
}

bool salsa20PathRuns(Salsa20Path path)
{
    switch (path) {
    case Salsa20Path::Sse2:
        return buildHasSse2();
    case Salsa20Path::Avx2:
        return processorHasAvx2();
    default:
        return true;
    }
}

Salsa20Path activeSalsa20Path()
{
    return choice().path;
}

bool useSalsa20Path(Salsa20Path path)
{
    if (!salsa20PathRuns(path))
        return false;
    choice() = choose(path);
    return true;
}

std::size_t salsa20XorGroups(uint32_t* state, const uint8_t* input, std::size_t length, uint8_t* output)
{
    return choice().function(state, input, length, output);
}

} // namespace k7r
