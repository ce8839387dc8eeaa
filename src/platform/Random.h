#pragma once
#include <array>
#include <cstdint>

#include "platform/RandomStream.h"

namespace korvex {

/// The game's one shared seedable random source (a RandomStream, identical on every platform).
class Random {
public:
    static void Seed(uint64_t seed) { shared.Seed(seed); }
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive) { return shared.Range(minInclusive, maxExclusive); }
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive) { return shared.Range(minInclusive, maxInclusive); }
    /// Float in [0, 1].
    static float Value() { return shared.Value(); }
    /// Raw 32 random bits.
    static uint32_t NextBits() { return shared.NextBits(); }
    /// The generator's whole state, for determinism checks.
    static std::array<uint32_t, 4> State() { return shared.State(); }

private:
    // Inline: particle bursts draw several values per particle, thousands per frame.
    static inline RandomStream shared{1};
};

}  // namespace korvex
