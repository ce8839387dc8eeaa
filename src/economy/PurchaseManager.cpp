#include "economy/PurchaseManager.h"

#include <climits>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

namespace {

// Nothing the game does makes the bank or a bought-upgrade count negative: such a value was edited in,
// and would show as debt or slow the vehicle through a negative saw level. Zero loses nothing.
int SavedCount(const KeyValueStore& store, std::string_view key, int max) {
    return SavedNumbers::ReadInt(store, key, 0, max, "PurchaseManager");
}

}  // namespace

std::array<IntScriptableData*, 8> PurchaseManager::LevelCells() const {
    return {currentLevelSawUpgradeQuantity, currentLevelSawUpgradeQuality, currentLevelGunUpgradeFireRate,
            currentLevelGunUpgradeDamage,   currentLevelRLDamage,          currentLevelRLBoomArea,
            fuelAmountLevel,                fuelRefillLevel};
}

void PurchaseManager::LoadPurchaseData() {
    const KeyValueStore& store = KeyValueStore::Instance();
    if (cashInBank) cashInBank->SetValue(SavedCount(store, SaveKeys::kCashInBank, INT_MAX));
    const auto cells = LevelCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i])
            cells[i]->SetValue(SavedCount(store, SaveKeys::kUpgradeLevelKeys[i], SavedNumbers::kMaxLevel));
}

}  // namespace korvex
