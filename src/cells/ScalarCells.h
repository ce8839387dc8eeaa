#pragma once
#include "cells/ScriptableData.h"

namespace korvex {

// Every operation below writes through SetValue, so it notifies like any other write.

class BoolScriptableData : public ScriptableData<bool> {
public:
    using ScriptableData::ScriptableData;
    /// Value becomes not Value.
    void Toggle();
};

/// A 32-bit signed integer cell; arithmetic wraps in two's complement.
class IntScriptableData : public ScriptableData<int> {
public:
    using ScriptableData::ScriptableData;
    void Add(int amount);
    /// Add that stops at the ends of the int range instead of wrapping: for amounts such as cash,
    /// where a wrap would turn a fortune into a debt.
    void AddSaturating(int amount);
    void Multiply(int factor);
};

class FloatScriptableData : public ScriptableData<float> {
public:
    using ScriptableData::ScriptableData;
    void Add(float amount);
    void Multiply(float factor);
    /// The factor converted to float.
    void Multiply(int factor);
};

}  // namespace korvex
