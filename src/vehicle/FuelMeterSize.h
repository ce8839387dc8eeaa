#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// Sizes the fuel gauge by the fuel amount level when it starts: a bigger tank, a taller gauge.
class FuelMeterSize : public Component {
public:
    // Authored tuning
    float minScaleY = 0.5f;
    float maxScaleY = 1.0f;
    int totalUpgradeCount = 1;  // fuel amount levels there are; the gauge is full height at the last

    // Cells
    IntScriptableData* fuelCapacityLevel = nullptr;

    void Start() override;
    /// The gauge's vertical scale for the current level.
    float ScaleYForLevel() const;
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
