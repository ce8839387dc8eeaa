/*
 * Arithmetic for the bool, int and float cells: each operation reads Value, computes, and stores
 * through SetValue, so a result equal to the stored value notifies nobody.
 */
#include "cells/ScalarCells.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace korvex {

void BoolScriptableData::Toggle() { SetValue(!Value()); }

// Through unsigned arithmetic: it wraps by definition, where signed overflow would be undefined.
void IntScriptableData::Add(int amount) {
    SetValue(static_cast<int>(static_cast<uint32_t>(Value()) + static_cast<uint32_t>(amount)));
}

void IntScriptableData::AddSaturating(int amount) {
    // Summed in 64 bits, where two ints cannot overflow: INT_MAX + 1 becomes 2147483648, which the
    // clamp brings back to 2147483647.
    const int64_t sum = static_cast<int64_t>(Value()) + amount;
    SetValue(static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX)));
}

void IntScriptableData::Multiply(int factor) {
    SetValue(static_cast<int>(static_cast<uint32_t>(Value()) * static_cast<uint32_t>(factor)));
}

void FloatScriptableData::Add(float amount) { SetValue(Value() + amount); }
void FloatScriptableData::Multiply(float factor) { SetValue(Value() * factor); }
void FloatScriptableData::Multiply(int factor) { SetValue(Value() * static_cast<float>(factor)); }

}  // namespace korvex
