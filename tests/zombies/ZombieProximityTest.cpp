/*
 * Tests how a zombie's navigation and collider switch on and off with distance. Each test places
 * zombies along the z axis from a vehicle at the origin, lets time pass, and reads the flags and
 * components. Short waits of 0.25 s cover the throttled collider step, while kSlowCheckSeconds
 * covers the slower navigation and fat-zombie checks. With a navigation reach of 30 and a collider
 * reach of 9, the distances sit just inside or outside a limit.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

/// The throttled step: navigation and collider switched by distance.
class ZombieProximityTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        // The ground must exist before a zombie's agent is enabled on it. It extends 50 m each
        // way, and no zombie here is placed beyond z = 50.
        BuildGround();
        MoveVehicle({0.0f, 0.0f, 0.0f});
    }
    // True only when the flag and both components agree. The tests for the off state check the
    // parts one by one, since a false result here could mean that just one of them is off.
    static bool NavigationOn(const ZombieController* zombie) {
        return zombie->navEnabled && zombie->agent->Enabled() && zombie->wanderingAI->Enabled();
    }
};

TEST_F(ZombieProximityTest, AFarZombieStaysDormantWithNavigationAndColliderOff) {
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, kNavReach + 5.0f});
    Seconds(kSlowCheckSeconds);
    EXPECT_FALSE(zombie->navEnabled);
    EXPECT_FALSE(zombie->agent->Enabled());
    EXPECT_FALSE(zombie->wanderingAI->Enabled());
    EXPECT_FALSE(zombie->coll->Enabled());
}

TEST_F(ZombieProximityTest, NavigationWakesWithinItsReachAtTheSlowCheckAndSleepsBeyondIt) {
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, kNavReach - 5.0f});
    Seconds(kSlowCheckSeconds);
    EXPECT_TRUE(NavigationOn(zombie));
    EXPECT_FALSE(zombie->coll->Enabled()) << "the collider has its own, shorter reach";
    // The zombie stands at z = 25, so this makes the distance 45, past the reach of 30.
    MoveVehicle({0.0f, 0.0f, -20.0f});
    Seconds(kSlowCheckSeconds);
    EXPECT_FALSE(zombie->navEnabled);
    EXPECT_FALSE(zombie->agent->Enabled());
}

TEST_F(ZombieProximityTest, TheColliderFollowsTheDetectionPointWithinAThrottledStep) {
    GameObject* point = GameObject::Create("Detection Target");
    point->transform.SetPosition({0.0f, 0.0f, 40.0f});
    KorvexController::instance->detectionTarget = &point->transform;
    // At z = 48 the zombie is 8 from the point but 48 from the vehicle, so only the point can
    // switch the collider on. Moving the point to z = 20 makes the gap 28.
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 40.0f + kCollReach - 1.0f});
    Seconds(0.25);
    EXPECT_TRUE(zombie->collEnabled);
    EXPECT_TRUE(zombie->coll->Enabled());
    point->transform.SetPosition({0.0f, 0.0f, 20.0f});
    Seconds(0.25);
    EXPECT_FALSE(zombie->coll->Enabled());
}

TEST_F(ZombieProximityTest, AFatZombieNearbyKeepsTheColliderOnOnceItsSlowCheckHasRun) {
    ZombieController* fat = Zombie(0, {0.0f, 0.0f, 30.0f});
    tracker->fatZombies.push_back(fat);
    // Beyond the collider reach of the vehicle, within reach + 2 of the fat zombie.
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 30.0f - kCollReach - 1.0f});
    // Starting from zero keeps the check from falling due in the first 0.25 s. The zombie is at z
    // = 20, which is 10 from the fat one: over 9, but under 9 + 2.
    zombie->fatZombieChecktimer = 0.0f;
    Seconds(0.25);
    EXPECT_FALSE(zombie->coll->Enabled()) << "the fat-zombie check runs on its slow timer";
    Seconds(kSlowCheckSeconds);
    EXPECT_TRUE(zombie->closeToFatZombie);
    EXPECT_TRUE(zombie->coll->Enabled());
}

TEST_F(ZombieProximityTest, ALiveExplosionNearbySwitchesTheColliderOn) {
    GameObject* bomb = GameObject::Create("Explosion");
    bomb->transform.SetPosition({0.0f, 0.0f, 40.0f});
    tracker->bombs.push_back(bomb);
    // At z = 50 the zombie is 10 from the bomb, so the bomb's reach has to exceed kCollReach for
    // this to pass.
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 40.0f + kCollReach + 1.0f});
    Seconds(0.25);
    EXPECT_TRUE(zombie->coll->Enabled());
}

TEST_F(ZombieProximityTest, AColliderAuthoredOnStaysOnUntilTheZombieHasBeenNearOnce) {
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 45.0f});
    zombie->coll->SetEnabled(true);
    Seconds(1.0);
    EXPECT_TRUE(zombie->coll->Enabled());
    // The step acts when nearness changes and does not force the collider off each time, so one
    // near pass is needed before leaving can switch it off.
    MoveVehicle({0.0f, 0.0f, 45.0f});
    Seconds(0.25);
    MoveVehicle({0.0f, 0.0f, 0.0f});
    Seconds(0.25);
    EXPECT_FALSE(zombie->coll->Enabled());
}

TEST_F(ZombieProximityTest, WithoutAVehicleTheThrottledStepDoesNothing) {
    KorvexController::instance = nullptr;
    ZombieController* zombie = Zombie(0, {0.0f, 0.0f, 1.0f});
    Seconds(kSlowCheckSeconds);
    EXPECT_FALSE(zombie->coll->Enabled());
    EXPECT_FALSE(zombie->navEnabled);
    // A timer still at zero shows that the step stops before it counts, even with the zombie 1 m
    // from the origin.
    EXPECT_FLOAT_EQ(zombie->navCheckTimer, 0.0f);
}

}  // namespace
}  // namespace korvex::test
