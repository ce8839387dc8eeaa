/*
 * Drives a charger zombie through its attack and checks what may start it, how its stages follow
 * each other and how it is cut short. The fixture places camera and vehicle, and counts the start
 * and end events through two listeners. An attack turns the charger, winds up under a warning
 * sign, rushes to a captured point and then recovers. The tests step time to land inside each
 * stage, so their waits depend on the stage lengths.
 */
#include <gtest/gtest.h>

#include <glm/gtx/norm.hpp>

#include "cells/ScriptableEvent.h"
#include "content/GameCells.h"
#include "content/hud/DangerSignContent.h"
#include "content/zombies/SpecialZombieTemplates.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "ui/UIManager.h"
#include "zombies/ChargerZombieController.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

// A charger at the origin, a camera 30 m back looking at it (or away), and the stand-in vehicle.
class ChargerAttackTest : public ZombieScene {
protected:
    void SetUp() override {
        ZombieScene::SetUp();
        GameCells::Get().Reload();  // the warning sign binds the game's hub cell
        RegisterSpecialZombieTemplates();
        RegisterDangerSignTemplate();
        inHub.Load();
        KorvexController::instance->inHubArea = &inHub;
        GameObject::Create("HUD")->AddComponent<UIManager>();
        cameraObject = GameObject::Create("Camera");
        cameraObject->AddComponent<Camera>();
        LookAtCharger(true);
        charger = BuildCharger(nullptr)->GetComponent<ChargerZombieController>();
        // The charger's events point at the fixture's own, which lets each test count starts and
        // ends from zero.
        charger->attackStarted = &started;
        charger->attackEnded = &ended;
        started.OnInvoked.Add(cameraObject, "count", [this] { ++starts; });
        ended.OnInvoked.Add(cameraObject, "count", [this] { ++ends; });
    }

    void TearDown() override {
        ZombieScene::TearDown();
        GameCells::Get().Reload();
    }

    void LookAtCharger(bool onScreen) {
        cameraObject->transform.SetPosition({0.0f, 12.0f, -30.0f});
        // The second target lies behind the camera at its own height, so the view runs level along
        // -z, away from the charger at the origin.
        cameraObject->transform.LookAt(onScreen ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(0.0f, 12.0f, -100.0f));
    }

    BoolScriptableData inHub{"chargerTestInHub", false};
    ScriptableEvent started{"chargerTestStarted"};
    ScriptableEvent ended{"chargerTestEnded"};
    int starts = 0;
    int ends = 0;
    GameObject* cameraObject = nullptr;
    ChargerZombieController* charger = nullptr;
};

TEST_F(ChargerAttackTest, OffScreenOrWithTheVehicleInTheHubItNeverAttacksHoweverClose) {
    struct Case {
        const char* name;
        bool onScreen;
        bool vehicleInHub;
        bool attacks;
    };
    // All cases share one charger and one start counter, which is not reset between them. The
    // attacking case has to come last, or the earlier ones would find a charger already attacking
    // and a counter above zero.
    const Case cases[] = {
        {"off screen", false, false, false},
        {"vehicle in the hub", true, true, false},
        {"off screen and in the hub", false, true, false},
        {"on screen, vehicle out of the hub", true, false, true},
    };
    for (const Case& c : cases) {
        LookAtCharger(c.onScreen);
        inHub.SetValue(c.vehicleInHub);
        MoveVehicle({0.0f, 0.0f, 3.0f});
        Seconds(3.0);
        EXPECT_EQ(charger->chargerAttacking, c.attacks) << c.name;
        EXPECT_EQ(starts, c.attacks ? 1 : 0) << c.name;
        // Checking the mesh's visibility proves that the camera turn really took the charger off
        // screen, so the missing attack has the intended cause.
        if (!c.onScreen) {
            EXPECT_FALSE(charger->zombieSkinnedMesh->IsVisible()) << c.name;
        }
    }
}

TEST_F(ChargerAttackTest, OutOfReachItDoesNotAttack) {
    // Half a metre past the start distance keeps the vehicle clearly outside the limit.
    MoveVehicle({0.0f, 0.0f, charger->distanceToStartCharging + 0.5f});
    Seconds(2.0);
    EXPECT_FALSE(charger->chargerAttacking);
}

TEST_F(ChargerAttackTest, TurnWindUpRushAndRecoveryRunToTheCapturedPointAndOnlyTheRushIsDeadly) {
    // The vehicle is 10 m away, since 8 and 6 are the sides of a right triangle with hypotenuse
    // 10. The rush time below is worked out from this distance.
    MoveVehicle({8.0f, 0.0f, 6.0f});
    Frames(1);
    ASSERT_TRUE(charger->chargerAttacking);
    // For the length of the attack the obstacle replaces the agent, and both are switched back
    // after the recovery.
    EXPECT_TRUE(charger->obstacle->Enabled());
    EXPECT_FALSE(charger->agent->Enabled());
    EXPECT_FALSE(charger->warningSign->ActiveSelf()) << "turning first";
    Seconds(0.55);
    EXPECT_TRUE(charger->warningSign->ActiveSelf()) << "the wind-up shows the sign";
    EXPECT_FALSE(charger->Rushing());
    EXPECT_FALSE(charger->killPlayerTrigger->Enabled()) << "only a rush kills";
    // The target is copied here, before the vehicle moves, to prove later that the rush does not
    // follow it.
    const glm::vec3 captured = charger->targetPos;
    EXPECT_LT(glm::distance(captured, glm::vec3(8.0f, 0.0f, 6.0f)), 0.01f);
    MoveVehicle({-10.0f, 0.0f, -10.0f});  // the vehicle gets away during the wind-up
    Seconds(1.0);
    EXPECT_FALSE(charger->warningSign->ActiveSelf());
    EXPECT_TRUE(charger->Rushing());
    EXPECT_TRUE(charger->killPlayerTrigger->Enabled());
    EXPECT_TRUE(charger->killPlayerTrigger->gameObject().CompareTag("KillPlayer"));
    EXPECT_TRUE(Log::Contains("Attack"));
    Seconds(10.0 / ChargerZombieController::kRushSpeed + 0.1);  // 10 m at 20 m/s
    EXPECT_FALSE(charger->Rushing());
    // Height is left out of the comparison, so just the ground position has to match the captured
    // point.
    EXPECT_LT(glm::distance(glm::vec2(charger->transform().Position().x, charger->transform().Position().z),
                            glm::vec2(captured.x, captured.z)),
              0.05f)
        << "it runs to where the vehicle was";
    EXPECT_TRUE(charger->chargerAttacking) << "recovering";
    // The recovery is waited out in full because the attacking flag and the end event are tied to
    // its finish, not to the end of the rush.
    Seconds(ChargerZombieController::kRecoverySeconds + 0.1);
    EXPECT_FALSE(charger->chargerAttacking);
    EXPECT_FALSE(charger->obstacle->Enabled());
    EXPECT_TRUE(charger->agent->Enabled());
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(ChargerAttackTest, KilledOrHiddenMidAttackItTellsTheEndOfTheAttackOnce) {
    MoveVehicle({0.0f, 0.0f, 5.0f});
    // At 0.8 s the turn is over and the rush has not begun, so the charger is hidden during the
    // wind-up, with its sign showing.
    Seconds(0.8);
    ASSERT_TRUE(charger->chargerAttacking);
    // No frame runs between hiding and the checks, so the end event and the clean-up must happen
    // within the deactivation itself.
    charger->gameObject().SetActive(false);  // its section is hidden
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(charger->chargerAttacking);
    EXPECT_FALSE(charger->warningSign->ActiveSelf());
    charger->gameObject().SetActive(true);
    Seconds(0.8);
    ASSERT_TRUE(charger->chargerAttacking) << "it can attack again";
    charger->KillZombie();
    Frames(1);
    // Two starts must be matched by two ends: one from hiding, one from the kill.
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(starts, 2);
}

}  // namespace
}  // namespace korvex::test
