#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// The interface scale in per cent, saved as an int under "InterfaceScale": loads it as it wakes
/// (100 when absent; a value outside kMinPercent..kMaxPercent is clamped, logged once and saved
/// back), applies it to the interface system and steps it by `stepPercent` from the "-" and "+"
/// buttons, saving each step.
class InterfaceScaleSetting : public Component {
public:
    static constexpr const char* kKey = "InterfaceScale";
    static constexpr int kMinPercent = 75;
    static constexpr int kMaxPercent = 150;
    static constexpr int kDefaultPercent = 100;

    // Authored
    int stepPercent = 25;

    // Cells
    IntScriptableData* percent = nullptr;

    // Scene references
    TextLabel* label = nullptr;  // shows "100%"

    void Awake() override;
    /// Bound to the "+" and "-" buttons; stops at the range's ends.
    void Larger() { Step(stepPercent); }
    void Smaller() { Step(-stepPercent); }
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Step(int delta);
    void Apply(int value);
};

}  // namespace korvex
