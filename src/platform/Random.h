#pragma once
#include <array>
#include <cstdint>

namespace korvex {

/// The game's one seedable random source (xoshiro128**, identical on every platform).
class Random {
public:
    static void Seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float Value();
    /// Raw 32 random bits.
    static uint32_t NextBits();
    /// The generator's whole state, for determinism checks.
    static std::array<uint32_t, 4> State();

private:
    // Inline: particle bursts draw several values per particle, thousands per frame.
    static inline uint32_t state[4] = {};
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
};

inline uint32_t Random::NextBits() {
    uint32_t result = Rotl(state[1] * 5, 7) * 9;
    uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 11);
    return result;
}

inline int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

inline float Random::Value() { return static_cast<float>(NextBits()) / 4294967295.0f; }

inline float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

}  // namespace korvex
