// The 20 rounds of the Salsa20 core, written once for every way of holding
// the 16 words: plain words, or vectors whose lanes hold the same word of
// several consecutive blocks. Mix supplies the one step of a quarter-round,
// Mix::apply<bits>(target, a, b): target ^= (a + b) <<< bits.
//
// A file that compiles this for a wider instruction set than the build's
// (the AVX2 path) includes it inside its target region, so that the
// instantiation gets that instruction set too.
#pragma once

namespace k7r {

template <class Mix, class Word>
inline void salsa20QuarterRound(Word (&x)[16], int a, int b, int c, int d)
{
    Mix::template apply<7>(x[b], x[a], x[d]);
    Mix::template apply<9>(x[c], x[b], x[a]);
    Mix::template apply<13>(x[d], x[c], x[b]);
    Mix::template apply<18>(x[a], x[d], x[c]);
}

// Ten double rounds, each a column round followed by a row round.
template <class Mix, class Word>
inline void salsa20Rounds(Word (&x)[16])
{
    for (int round = 0; round < 10; ++round) {
        salsa20QuarterRound<Mix>(x, 0, 4, 8, 12);
        salsa20QuarterRound<Mix>(x, 5, 9, 13, 1);
        salsa20QuarterRound<Mix>(x, 10, 14, 2, 6);
        salsa20QuarterRound<Mix>(x, 15, 3, 7, 11);
        salsa20QuarterRound<Mix>(x, 0, 1, 2, 3);
        salsa20QuarterRound<Mix>(x, 5, 6, 7, 4);
        salsa20QuarterRound<Mix>(x, 10, 11, 8, 9);
        salsa20QuarterRound<Mix>(x, 15, 12, 13, 14);
    }
}

} // namespace k7r
