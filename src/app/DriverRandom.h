#pragma once

namespace korvex {

/// The built-in drivers draw from the game's shared random source through here: a recording of the
/// session notes each draw, so that a replay without the driver makes the same draws at the same
/// moments and the game's own draws stay in step. Ranges as Random's.
class DriverRandom {
public:
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value();
};

}  // namespace korvex
