#include <gtest/gtest.h>

#include "platform/physics/Collider.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

/// Zombies far from the vehicle sleep: no frame callbacks, one distance test a frame in the manager.
class DormantZombiesTest : public ZombieScene {
protected:
    static constexpr float kWake = 55.0f;
    void SetUp() override {
        ZombieScene::SetUp();
        BuildGround();
        manager->distanceToWake = kWake;
        MoveVehicle({0.0f, 0.0f, -30.0f});
    }
    /// 70 m from the vehicle: beyond the wake distance and its margin.
    ZombieController* FarZombie() { return Zombie(0, {0.0f, 0.0f, 40.0f}); }
};

TEST_F(DormantZombiesTest, AFarZombieFallsAsleepAndWakesWhenTheVehicleComesWithinTheWakeDistance) {
    ZombieController* zombie = FarZombie();
    Seconds(0.5);
    ASSERT_TRUE(zombie->Asleep());
    EXPECT_EQ(manager->dormant.Count(), 1u);
    const float timer = zombie->updateTimer;
    Seconds(1.0);
    EXPECT_EQ(zombie->updateTimer, timer) << "an asleep zombie takes no step";

    MoveVehicle({0.0f, 0.0f, 40.0f - kWake + 1.0f});
    Frames(1);
    EXPECT_FALSE(zombie->Asleep());
    EXPECT_EQ(manager->dormant.Count(), 0u);
    MoveVehicle({0.0f, 0.0f, 20.0f});
    Seconds(kSlowCheckSeconds);
    EXPECT_TRUE(zombie->navEnabled) << "awake, it switches its navigation on as before";
}

TEST_F(DormantZombiesTest, AZombieBetweenTheWakeAndTheSleepDistanceStaysAwake) {
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, -30.0f + kWake + DormantZombies::kSleepMargin - 1.0f});
    Seconds(1.0);
    EXPECT_FALSE(zombie->Asleep());
}

TEST_F(DormantZombiesTest, AnAsleepZombieSwitchedOffOrDestroyedLeavesTheSleepers) {
    ZombieController* zombie = FarZombie();
    ZombieController* other = FarZombie();
    Seconds(0.5);
    ASSERT_EQ(manager->dormant.Count(), 2u);
    zombie->gameObject().SetActive(false);
    EXPECT_FALSE(zombie->Asleep());
    EXPECT_EQ(manager->dormant.Count(), 1u);
    Destroy(&other->gameObject());
    Frames(1);
    EXPECT_EQ(manager->dormant.Count(), 0u);
    MoveVehicle({0.0f, 0.0f, 30.0f});
    Frames(1);  // nothing left to wake, nothing dangling
    zombie->gameObject().SetActive(true);
    Seconds(0.5);
    EXPECT_FALSE(zombie->Asleep()) << "near the vehicle now";
}

// A world change: the new level's manager takes the instance, then the old level's zombies and manager
// go in one frame. An asleep zombie must leave its own manager's sleepers, not look in the new one's.
TEST_F(DormantZombiesTest, AnAsleepZombieDestroyedAfterANewManagerTookTheInstanceLeavesItsOwnSleepers) {
    ZombieController* zombie = FarZombie();
    Seconds(0.5);
    ASSERT_EQ(manager->dormant.Count(), 1u);
    ZombieManager* old = ZombieManager::instance;
    ZombieManager::instance = nullptr;  // as a newer manager that took it
    Destroy(&zombie->gameObject());
    Frames(1);
    ZombieManager::instance = old;
    EXPECT_EQ(manager->dormant.Count(), 0u) << "the old manager would clear a zombie already gone";
}

TEST_F(DormantZombiesTest, ALiveExplosionNearAnAsleepZombieWakesItAndItsColliderSwitchesOn) {
    ZombieController* zombie = FarZombie();
    Seconds(0.5);
    ASSERT_TRUE(zombie->Asleep());
    GameObject* bomb = GameObject::Create("Explosion");
    bomb->transform.SetPosition({0.0f, 0.0f, 40.0f + kCollReach});
    tracker->bombs.push_back(bomb);
    Frames(1);
    EXPECT_FALSE(zombie->Asleep());
    Seconds(0.25);
    EXPECT_TRUE(zombie->coll->Enabled());
}

TEST_F(DormantZombiesTest, AReturnHomeWakesAnAsleepZombie) {
    ZombieController* zombie = FarZombie();
    Seconds(0.5);
    ASSERT_TRUE(zombie->Asleep());
    zombie->ResetZombie();
    EXPECT_FALSE(zombie->Asleep()) << "it moves, so its recorded place would be stale";
    EXPECT_EQ(manager->dormant.Count(), 0u);
}

}  // namespace
}  // namespace korvex::test
