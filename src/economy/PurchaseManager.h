#pragma once
#include <array>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// Loads the saved bank and upgrade levels into their shared cells when the game scene is created,
/// so every consumer starts from the stored values (the weapon sales and panels come with the shop).
class PurchaseManager : public Component {
public:
    // Cells
    IntScriptableData* cashInBank = nullptr;
    IntScriptableData* currentLevelSawUpgradeQuantity = nullptr;
    IntScriptableData* currentLevelSawUpgradeQuality = nullptr;
    IntScriptableData* currentLevelGunUpgradeFireRate = nullptr;
    IntScriptableData* currentLevelGunUpgradeDamage = nullptr;
    IntScriptableData* currentLevelRLDamage = nullptr;
    IntScriptableData* currentLevelRLBoomArea = nullptr;
    IntScriptableData* fuelAmountLevel = nullptr;
    IntScriptableData* fuelRefillLevel = nullptr;

    void Awake() override { LoadPurchaseData(); }
    void LoadPurchaseData();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// The eight level cells in the order of their saved keys.
    std::array<IntScriptableData*, 8> LevelCells() const;
};

}  // namespace korvex
