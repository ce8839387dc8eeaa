#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// A fuel station: while the vehicle stands in its trigger volume the tank fills in steps, each
/// `ticToFuelUp` seconds apart; leaving reports how the visit went.
class FuelDepot : public Component {
public:
    /// Each refill step adds the base amount of the fuel amount level times this, plus the refill
    /// speed level's bonus.
    static constexpr float kBaseRefillFactor = 1.7f;

    // Authored tuning
    float ticToFuelUp = 0.25f;  // seconds between two refill steps
    std::vector<float> amountToFuelPerTicPerCapacityLevel;  // base tank share per step, by fuel amount level
    /// Tank share each step adds on top, by refill speed level (a level past the list uses its last
    /// entry; an empty list adds nothing).
    std::vector<float> refillBonusPerTicBySpeedLevel;

    // Cells
    BoolScriptableData* fuelingUp = nullptr;
    FloatScriptableData* gasLowThreshold = nullptr;
    BoolScriptableData* lowOnGas = nullptr;
    IntScriptableData* fuelAmountLevel = nullptr;
    IntScriptableData* fuelRefillSpeedLevel = nullptr;
    IntScriptableData* currentLevel = nullptr;  // zero-based world index, for the refill report

    // Run-time state
    float timerForTic = 0.0f;     // seconds since the last step
    float amountFueledUp = 0.0f;  // tank share added during this visit

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// One refill step of the vehicle's tank.
    void FuelUpStep();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool reportedLevel = false;
    bool reportedSpeedLevel = false;
};

}  // namespace korvex
