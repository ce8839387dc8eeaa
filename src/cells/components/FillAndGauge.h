#pragma once
#include <functional>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/ui/FillImage.h"

namespace korvex {

/// Shows a float cell as the fill of an image, at once or moving at a set speed.
class UpdateFillBasedOnFloatData : public Component {
public:
    FloatScriptableData* fill = nullptr;
    FillImage* imageFill = nullptr;
    bool lerpFill = false;
    float lerpFillSpeed = 1.0f;  // fill units per second

    /// Writes 0 into the cell, whatever it held.
    void Awake() override;
    void UpdateFill();
    void RequiredReferences(ReferenceCheck& check) const override;
};

/// Moves the fuel gauge's moving part each frame to `topPos` + (`emptyPos` - `topPos`) x the tank
/// level that `tankLevel` reads (clamped to 0..1), in local positions.
class ChangePositionBasedOnFloatScriptable : public Component {
public:
    Transform* topPos = nullptr;
    Transform* emptyPos = nullptr;
    bool lerpPos = false;
    float lerpMoveSpeed = 1.0f;  // units per second
    /// The vehicle's tank level, 0..1; bound by the scene.
    std::function<float()> tankLevel;

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
