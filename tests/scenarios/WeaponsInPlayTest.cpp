/*
 * These tests run the gun and the rocket launcher in the real game scene: the damage level
 * reaching the zombies, kills in play, and the weapons' life through a new vehicle model and
 * through a scene reload. Launch first writes a save that already owns both weapons, and the
 * helpers then find the live weapons through the vehicle's instance. A new model keeps the same
 * weapon objects, whereas a scene reload replaces them, so a pointer taken before a reload must
 * not be followed after it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/StoreTempFolder.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "weapons/ExplosionController.h"
#include "weapons/GunController.h"
#include "weapons/RocketLauncherController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The game scene on a save in which the gun and the rocket launcher were bought.
class WeaponsInPlay : public SavedGameFixture {
protected:
    // The rows are committed by closing the store before LaunchOnSave opens the same folder; the
    // weapons are thus owned from the first frame, with no shopping needed.
    void Launch(int gunDamageLevel) {
        {
            KeyValueStore::OpenInstanceAt(folder.Path());
            KeyValueStore& store = KeyValueStore::Instance();
            store.SetString(SaveKeys::kUnlockedGun, "True");
            store.SetString(SaveKeys::kUnlockedRocketLauncher, "True");
            store.SetInt(SaveKeys::kGunDamageLevel, gunDamageLevel);
            KeyValueStore::ResetInstance();
        }
        LaunchOnSave(5);
    }
    // Asks the current vehicle at each call, so it stays right after a reload. It gives null when
    // the vehicle, its gun object or the component is absent, and callers check for that before
    // they rely on it.
    static GunController* TheGun() {
        GameObject* gun = KorvexController::instance ? KorvexController::instance->gun : nullptr;
        return gun ? gun->GetComponent<GunController>() : nullptr;
    }
    static RocketLauncherController* TheLauncher() {
        GameObject* launcher = KorvexController::instance ? KorvexController::instance->rocketLauncher : nullptr;
        return launcher ? launcher->GetComponent<RocketLauncherController>() : nullptr;
    }
    /// Over every explosion the pool has made, taken or idle.
    static int RocketKills() {
        // Each explosion keeps its own counter, so the sum includes those that have finished and
        // lie idle. Counting only active ones would make the total drop between explosions.
        int kills = 0;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* explosion = object->GetComponent<ExplosionController>()) kills += explosion->kills;
        return kills;
    }
    // Neither instance is checked for null here, so the scene must be loaded and both must exist
    // before this is called.
    static float RangeOffset() {
        return glm::distance(DetectZombiesWithinGunRange::instance->transform().Position(),
                             KorvexController::instance->transform().Position());
    }
};

TEST_F(WeaponsInPlay, TheZombiesGunDamageFollowsTheBoughtDamageLevel) {
    Launch(2);
    GameCells& cells = GameCells::Get();
    ASSERT_NE(ZombieManager::instance, nullptr);
    EXPECT_FLOAT_EQ(cells.fireDamageLevelForZombies.Value(), 2.0f);
    EXPECT_FLOAT_EQ(ZombieManager::instance->fireDamageLevelValue, 2.0f) << "the saved level reaches the damage";
    // No frame runs between this line and the next check, so the new level has to reach the
    // zombies within SetValue itself.
    cells.fireDamageLevel.SetValue(3);  // as the damage upgrade button does
    EXPECT_FLOAT_EQ(ZombieManager::instance->fireDamageLevelValue, 3.0f) << "an upgrade raises the damage";
    ASSERT_NE(TheGun(), nullptr);
    // The visual is picked by level: after the upgrade to 3, the entry at index 3 is the one that
    // must show.
    EXPECT_TRUE(TheGun()->gunVisuals[3]->ActiveInHierarchy());
}

TEST_F(WeaponsInPlay, TheGunAndTheLauncherKillZombiesInPlayAndRideThroughAModelRebuild) {
    Launch(0);
    GunController* gun = TheGun();
    RocketLauncherController* launcher = TheLauncher();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(gun->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(launcher->gameObject().ActiveInHierarchy());
    ASSERT_NE(DetectZombiesWithinGunRange::instance, nullptr);

    GameObject* driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    Frames(6000);
    EXPECT_GT(gun->kills, 0) << "no zombie died of a bullet";
    EXPECT_GT(RocketKills(), 0) << "no zombie died in an explosion";
    EXPECT_LT(RangeOffset(), 1.5f);

    // A new model (as the garage makes one): the weapons and the range volume go on with it.
    const int gunKills = gun->kills;
    const int rocketKills = RocketKills();
    KorvexController::instance->EquipBike();
    // The crowd near the hub is cleared by now and the autopilot first spends its bank in the upgrade
    // shop, one button per look, and refuels: the next kills are farther up the road.
    Frames(6000);
    // The very same component must still be on the vehicle, which is also what makes gun->kills
    // comparable with the earlier count.
    ASSERT_EQ(TheGun(), gun);
    EXPECT_GT(gun->kills, gunKills);
    EXPECT_GT(RocketKills(), rocketKills);
    EXPECT_LT(RangeOffset(), 1.5f);
}

TEST_F(WeaponsInPlay, ALevelReloadWithABulletAndARocketInFlightRunsNoCompletionOfTheOldWeapons) {
    Launch(0);
    GameObject* driver = GameObject::Create("Autopilot");
    // The driver has to outlast the reload below, so it is moved out of the game scene that the
    // reload replaces.
    Engine::Get().Scenes().MoveGameObjectToScene(driver, Engine::Get().Scenes().PersistentScene());
    driver->AddComponent<Autopilot>();
    RocketLauncherController* launcher = TheLauncher();
    GunController* gun = TheGun();
    // The name alone is not enough, because a rocket that is not active is not in flight.
    auto rocketInFlight = [] {
        for (GameObject* object : Engine::Get().Objects())
            if (object->Name() == "Rocket" && object->ActiveInHierarchy()) return true;
        return false;
    };
    int frames = 0;
    // Stops at the first frame with a rocket in the air once the gun has fired. The limit of 6000
    // frames, 100 seconds at 60 a second, keeps a run without shots from going on for ever, and
    // the assertion below then reports it.
    while (frames < 6000 && !(gun->shotsFired > 0 && rocketInFlight())) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(rocketInFlight());
    // The Ref turns false once its component is destroyed, which the plain pointer cannot tell.
    // From the reload on, launcher serves only for comparing addresses.
    const Ref<RocketLauncherController> oldLauncher(launcher);
    Engine::Get().Scenes().LoadScene(GameContent::kGameScene);  // as a level change does
    Frames(120);
    EXPECT_FALSE(oldLauncher);
    ASSERT_NE(TheLauncher(), nullptr);
    EXPECT_NE(TheLauncher(), launcher);
    Frames(600);
    EXPECT_GT(TheLauncher()->shotsFired + TheGun()->shotsFired, 0) << "the new level's weapons fire";
}

}  // namespace
}  // namespace korvex::test
