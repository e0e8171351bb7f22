#include "files/Salsa20.h"

#include "files/Salsa20Path.h"
#include "files/Salsa20Portable.h"

namespace k7r {

// The long part of a call goes through the chosen path, which computes
// several consecutive blocks at once (they depend on each other only
// through the counter); the last blocks go one at a time, so a short call
// computes only the blocks it uses. Either way the counter advances by one
// per block used, and the output is that of computing the blocks one after
// another.
void salsa20XorBytes(uint32_t* state, const uint8_t* input, uint32_t length, uint8_t* output)
{
    constexpr std::size_t blockBytes = 64;
    std::size_t done = salsa20XorGroups(state, input, length, output);
    while (done < length) {
        const std::size_t count = length - done < blockBytes ? length - done : blockBytes;
        salsa20XorBlock(state, input + done, count, output + done);
        done += count;
    }
}

} // namespace k7r
