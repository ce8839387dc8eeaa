#include "cells/ScalarCells.h"

#include <cstdint>

namespace korvex {

void BoolScriptableData::Toggle() { SetValue(!Value()); }

// Through unsigned arithmetic: it wraps by definition, where signed overflow would be undefined.
void IntScriptableData::Add(int amount) {
    SetValue(static_cast<int>(static_cast<uint32_t>(Value()) + static_cast<uint32_t>(amount)));
}

void IntScriptableData::Multiply(int factor) {
    SetValue(static_cast<int>(static_cast<uint32_t>(Value()) * static_cast<uint32_t>(factor)));
}

void FloatScriptableData::Add(float amount) { SetValue(Value() + amount); }
void FloatScriptableData::Multiply(float factor) { SetValue(Value() * factor); }
void FloatScriptableData::Multiply(int factor) { SetValue(Value() * static_cast<float>(factor)); }

}  // namespace korvex
