#include "economy/PurchaseManager.h"

#include <string>

#include "economy/SaveKeys.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

namespace {

// Nothing the game does makes the bank or a bought-upgrade count negative: such a value was edited in,
// and would show as debt or slow the vehicle through a negative saw level. Zero loses nothing.
int SavedCount(const KeyValueStore& store, std::string_view key) {
    const int value = store.GetInt(key);
    if (value >= 0) return value;
    Log::Write("PurchaseManager: saved \"" + std::string(key) + "\" is " + std::to_string(value) +
               ", below 0; using 0");
    return 0;
}

}  // namespace

std::array<IntScriptableData*, 8> PurchaseManager::LevelCells() const {
    return {currentLevelSawUpgradeQuantity, currentLevelSawUpgradeQuality, currentLevelGunUpgradeFireRate,
            currentLevelGunUpgradeDamage,   currentLevelRLDamage,          currentLevelRLBoomArea,
            fuelAmountLevel,                fuelRefillLevel};
}

void PurchaseManager::LoadPurchaseData() {
    const KeyValueStore& store = KeyValueStore::Instance();
    if (cashInBank) cashInBank->SetValue(SavedCount(store, SaveKeys::kCashInBank));
    const auto cells = LevelCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetValue(SavedCount(store, SaveKeys::kUpgradeLevelKeys[i]));
}

void PurchaseManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("cashInBank", cashInBank);
    check.Require("currentLevelSawUpgradeQuantity", currentLevelSawUpgradeQuantity);
    check.Require("currentLevelSawUpgradeQuality", currentLevelSawUpgradeQuality);
    check.Require("currentLevelGunUpgradeFireRate", currentLevelGunUpgradeFireRate);
    check.Require("currentLevelGunUpgradeDamage", currentLevelGunUpgradeDamage);
    check.Require("currentLevelRLDamage", currentLevelRLDamage);
    check.Require("currentLevelRLBoomArea", currentLevelRLBoomArea);
    check.Require("fuelAmountLevel", fuelAmountLevel);
    check.Require("fuelRefillLevel", fuelRefillLevel);
}

}  // namespace korvex
