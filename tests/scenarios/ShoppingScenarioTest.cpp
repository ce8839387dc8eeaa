#include <gtest/gtest.h>

#include <array>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"

namespace korvex::test {
namespace {

/// What the shops sold, as the cells hold it.
struct Purchases {
    int bank = 0;
    std::array<int, 10> levels{};
    std::string gun, rocketLauncher;

    static Purchases Now() {
        GameCells& cells = GameCells::Get();
        Purchases now;
        now.bank = cells.cashInBank.Value();
        now.levels = {cells.currentLevelSawUpgradeQuantity.Value(), cells.sawQualityLevel.Value(),
                      cells.fireRateLevel.Value(),  cells.fireDamageLevel.Value(),
                      cells.rocketDamageLevel.Value(), cells.boomRadiusLevel.Value(),
                      cells.fuelAmountLevel.Value(),   cells.fuelRefillLevel.Value(),
                      cells.korvexCapacityLevel.Value(), cells.currentLevelSpeedUpgrade.Value()};
        now.gun = KeyValueStore::Instance().GetString(SaveKeys::kUnlockedGun);
        now.rocketLauncher = KeyValueStore::Instance().GetString(SaveKeys::kUnlockedRocketLauncher);
        return now;
    }
    int Total() const {
        int total = 0;
        for (int level : levels) total += level;
        return total;
    }
};

class ShoppingScenario : public SavedGameFixture {
protected:
    void Launch() { LaunchOnSave(1); }
};

TEST_F(ShoppingScenario, TheAutopilotBuysTheGunAndUpgradesAndASecondLaunchKeepsEveryPurchaseAndTheBank) {
    Launch();
    Ref<GameObject> driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    Frames(36000);  // ten minutes
    // Beating the first boss in that time loads the next world, and the driver goes with the old scene.
    if (driver) Destroy(driver.Get());
    Frames(1);
    const Purchases bought = Purchases::Now();
    EXPECT_EQ(bought.gun, "True") << "the gun was not bought in ten minutes";
    EXPECT_GE(bought.Total(), 5) << "the shops sold next to nothing";
    KeyValueStore::ResetInstance();  // quitting commits the save

    Launch();
    const Purchases again = Purchases::Now();
    EXPECT_EQ(again.bank, bought.bank);
    EXPECT_EQ(again.levels, bought.levels);
    EXPECT_EQ(again.gun, bought.gun);
    EXPECT_EQ(again.rocketLauncher, bought.rocketLauncher);
}

}  // namespace
}  // namespace korvex::test
