/*
 * Keeps one global generator state and turns its 32-bit output into integers and floats. All draws
 * share that state, so a seed repeats its values only if the calls come in the same order. Static
 * construction seeds it with 1, before any explicit Seed.
 */
#include "platform/Random.h"

namespace korvex {
namespace {

uint32_t g_state[4];

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct DefaultSeed {
    DefaultSeed() { Random::Seed(1); }
} g_defaultSeed;

}  // namespace

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        g_state[i] = static_cast<uint32_t>(v);
        g_state[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t Random::NextBits() {
    uint32_t result = Rotl(g_state[1] * 5, 7) * 9;
    uint32_t t = g_state[1] << 9;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 11);
    return result;
}

std::array<uint32_t, 4> Random::State() { return {g_state[0], g_state[1], g_state[2], g_state[3]}; }

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Scales the draw by multiplying and keeping the high half: for Range(0, 10), a draw of
    // 2147483648 gives 5. The span fits in 32 bits, so the product cannot overflow.
    uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Value() { return static_cast<float>(NextBits()) / 4294967295.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace korvex
