#pragma once
#include <cstdint>

#include "platform/RandomStream.h"

namespace korvex {

/// The built-in drivers' own random source. What a driver draws is the player's choice, not the
/// game's: kept apart from the game's shared source, a run replayed from its inputs without its
/// driver draws exactly what the game drew. Seeded with the run's seed; an engine reset puts it back
/// to its first seed, so in-process runs repeat.
class DriverRandom {
public:
    static RandomStream& Get();
    static void Seed(uint64_t seed);
};

}  // namespace korvex
