#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class FillImage;

/// The boss health bar: glides its fill toward the `bossHealth` cell at a constant speed; a new
/// value mid-glide replaces the running glide. `UpdateProgress` is bound to the cell's changes.
class BossHealthBarController : public Component {
public:
    // Authored
    FillImage* bossHealthBar = nullptr;
    float lerpFillSpeed = 1.0f;  // fill units per second

    // Cells
    FloatScriptableData* bossHealth = nullptr;

    // Run-time state
    float originalHealth = 1.0f;  // the cell's value when the bar was created
    float fillvalue = 1.0f;       // the last value shown

    void Awake() override;
    /// Reads the cell and glides the bar to it.
    void UpdateProgress();
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
