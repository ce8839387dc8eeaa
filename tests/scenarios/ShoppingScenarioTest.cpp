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
        // The order only has to be the same in both snapshots, which it is because Now fills both;
        // the arrays are then compared element by element.
        now.levels = {cells.currentLevelSawUpgradeQuantity.Value(), cells.sawQualityLevel.Value(),
                      cells.fireRateLevel.Value(),  cells.fireDamageLevel.Value(),
                      cells.rocketDamageLevel.Value(), cells.boomRadiusLevel.Value(),
                      cells.fuelAmountLevel.Value(),   cells.fuelRefillLevel.Value(),
                      cells.korvexCapacityLevel.Value(), cells.currentLevelSpeedUpgrade.Value()};
        // These two come from the store and not from the cells, as text that is "True" once
        // bought. After a relaunch they are therefore read from the reopened file.
        now.gun = KeyValueStore::Instance().GetString(SaveKeys::kUnlockedGun);
        now.rocketLauncher = KeyValueStore::Instance().GetString(SaveKeys::kUnlockedRocketLauncher);
        return now;
    }
    // Adds up all ten levels, so a total of 5 can be one upgrade bought five times or five bought
    // once.
    int Total() const {
        int total = 0;
        for (int level : levels) total += level;
        return total;
    }
};

class ShoppingScenario : public SavedGameFixture {
protected:
    void Launch() { LaunchOnSave(3); }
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

TEST_F(ShoppingScenario, AfterBuyingTheBikeTheAutopilotGoesBackToTheUpgradesAndLevelsTheBikeUp) {
    // Everything the car and its weapons can have is bought: the upgrade shop has shown nothing to
    // buy before the bike comes.
    {
        KeyValueStore store(folder.Path());
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        store.SetString(SaveKeys::kUnlockedGun, "True");
        store.SetString(SaveKeys::kUnlockedRocketLauncher, "True");
        const std::array<int, 8> tops = {4, 5, 5, 5, 5, 5, 7, 7};
        for (size_t i = 0; i < tops.size(); ++i) store.SetInt(SaveKeys::kUpgradeLevelKeys[i], tops[i]);
        store.SetInt(SaveKeys::VehicleCapacityLevelKey("Car"), 4);
        store.SetInt(SaveKeys::VehicleSpeedLevelKey("Car"), 5);
        store.SetInt(SaveKeys::kCashInBank, 1000);
    }
    Launch();
    // It drives on past a world change: a quick boss win must not end the look for the bike.
    GameObject* driver = GameObject::Create("Autopilot");
    Engine::Get().Scenes().MoveGameObjectToScene(driver, Engine::Get().Scenes().PersistentScene());
    driver->AddComponent<Autopilot>();
    KeyValueStore& store = KeyValueStore::Instance();
    auto bikeLevels = [&] {
        return store.GetInt(SaveKeys::VehicleCapacityLevelKey("Motorbike")) +
               store.GetInt(SaveKeys::VehicleSpeedLevelKey("Motorbike"));
    };
    bool bought = false;
    for (int second = 0; second < 600 && bikeLevels() == 0; ++second) {
        Seconds(1.0);
        bought = bought || store.GetString(SaveKeys::kVehicleEquipped) == "Motorbike";
    }
    EXPECT_TRUE(bought) << "the bike was not bought";
    EXPECT_GT(bikeLevels(), 0) << "the bike was never upgraded: the upgrade shop was not looked into again";
}

}  // namespace
}  // namespace korvex::test
