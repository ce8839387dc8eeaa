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
};

}  // namespace korvex
