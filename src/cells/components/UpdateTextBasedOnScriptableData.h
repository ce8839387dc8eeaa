#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/ui/TextLabel.h"

namespace korvex {

/// Shows an int cell in a label: at start (optionally after a delay) and on each `UpdateText`.
class UpdateTextBasedOnScriptableData : public Component {
public:
    TextLabel* text = nullptr;
    IntScriptableData* data = nullptr;
    bool addDelay = false;
    float delayAmount = 0.0f;  // seconds

    void Start() override;
    /// The label shows the value in decimal, without grouping.
    void UpdateText();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence UpdateAfterDelay();
};

}  // namespace korvex
