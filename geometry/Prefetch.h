// A cache hint for the hot loops of welding and vertex-cache optimisation.
#pragma once

namespace k7r {

// Asks for the memory at p to be brought into the cache ahead of its use.
// Only a hint: compilers without the builtin do nothing.
inline void prefetch(const void* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

} // namespace k7r
