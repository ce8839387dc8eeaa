/*
 * Spreads one 64-bit seed over the generator's four 32-bit words with splitmix64.
 */
#include "platform/RandomStream.h"

namespace korvex {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomStream::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        // Two successive outputs always differ, so no seed leaves all words zero, where xoshiro
        // would stick.
        uint64_t v = SplitMix(x);
        state[i] = static_cast<uint32_t>(v);
        state[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

}  // namespace korvex
