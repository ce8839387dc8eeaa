#pragma once
#include <cstdint>

namespace korvex {

/// A fingerprint of the whole running game: every object's name, activity and local transform in
/// creation order, every game cell's value and the random source's state. Two runs with the same
/// seed and inputs give the same fingerprint at the same frame.
class StateHash {
public:
    /// 63 bits, so that it prints as a plain non-negative decimal.
    static uint64_t Compute();
};

}  // namespace korvex
