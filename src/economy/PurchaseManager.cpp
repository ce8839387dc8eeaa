#include "economy/PurchaseManager.h"

#include "economy/SaveKeys.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

std::array<IntScriptableData*, 8> PurchaseManager::LevelCells() const {
    return {currentLevelSawUpgradeQuantity, currentLevelSawUpgradeQuality, currentLevelGunUpgradeFireRate,
            currentLevelGunUpgradeDamage,   currentLevelRLDamage,          currentLevelRLBoomArea,
            fuelAmountLevel,                fuelRefillLevel};
}

void PurchaseManager::LoadPurchaseData() {
    const KeyValueStore& store = KeyValueStore::Instance();
    if (cashInBank) cashInBank->SetValue(store.GetInt(SaveKeys::kCashInBank));
    const auto cells = LevelCells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetValue(store.GetInt(SaveKeys::kUpgradeLevelKeys[i]));
}

}  // namespace korvex
