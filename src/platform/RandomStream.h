#pragma once
#include <array>
#include <cstdint>

namespace korvex {

/// One seedable generator (xoshiro128**, identical on every platform). `Random` is the game's shared
/// one; a part whose draws must not shift the game's (the daily missions, a driver at the wheel) owns
/// its own. Integer ranges exclude the upper bound, float ranges include it.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) { return minInclusive + (maxInclusive - minInclusive) * Value(); }
    /// Float in [0, 1].
    float Value() { return static_cast<float>(NextBits()) / 4294967295.0f; }
    /// Raw 32 random bits.
    uint32_t NextBits();
    std::array<uint32_t, 4> State() const { return {state[0], state[1], state[2], state[3]}; }

private:
    static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    uint32_t state[4] = {};
};

inline uint32_t RandomStream::NextBits() {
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

inline int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t pick = (static_cast<uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

}  // namespace korvex
