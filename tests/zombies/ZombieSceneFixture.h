#pragma once
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "cells/ScalarCells.h"
#include "content/zombies/ZombieTemplates.h"
#include "platform/GameObject.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavigationService.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex::test {

/// A bare level for zombie tests: the manager with fixed tuning, the tracker, the two list volumes,
/// and a stand-in vehicle whose controller never wakes (only its position and detection point are
/// read). Zombies come from the real templates.
class ZombieScene : public EngineFixture {
protected:
    // Tuning the tests reason with.
    static constexpr float kHitPeriod = 0.2f;
    static constexpr float kCollReach = 9.0f;
    static constexpr float kNavReach = 30.0f;
    static constexpr float kAttackReach = 14.0f;
    static constexpr float kSawDamagePerLevel = 25.0f;
    static constexpr glm::vec4 kFlashRed{1.0f, 0.0f, 0.0f, 1.0f};
    /// Seconds after which every zombie has run its slow navigation and fat-zombie checks at least once
    /// (each advances by one frame per throttled step: about 2.5 s at 60 frames a second).
    static constexpr double kSlowCheckSeconds = 3.5;

    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        sawQuality.Load();
        toughFlag.Load();

        GameObject* level = GameObject::Create("Level");
        manager = level->AddComponent<ZombieManager>();
        manager->timeToHitZombie = kHitPeriod;
        manager->flashRedColor = kFlashRed;
        manager->distanceToEnableColl = kCollReach;
        manager->distanceToEnableNav = kNavReach;
        manager->distanceToAttackPlayer = kAttackReach;
        manager->minSpeed = 1.0f;
        manager->maxSpeed = 2.0f;
        manager->moveSpeedWhileAttacking = 5.0f;
        manager->moveSpeedNotAttacking = 1.5f;
        manager->wanderRadius = 4.0f;
        manager->minTimeToWander = 1.0f;
        manager->maxTimeToWander = 2.0f;
        manager->sawDamageAmountPerLevelValue = kSawDamagePerLevel;
        manager->fireDamageValueMultiplierValue = 1.0f;
        tracker = level->AddComponent<ZombieTracker>();

        GameObject* frontObject = GameObject::Create("Front");
        front = frontObject->AddComponent<DetectZombiesTouchingFront>();
        front->sawQualityLevel = &sawQuality;
        front->hittingToughZombie = &toughFlag;
        gunRange = GameObject::Create("Gun Range")->AddComponent<DetectZombiesWithinGunRange>();

        vehicleObject = GameObject::Create("Vehicle");
        vehicleObject->SetActive(false);
        KorvexController::instance = vehicleObject->AddComponent<KorvexController>();
        MoveVehicle(kFarAway);
    }
    void TearDown() override {
        KorvexController::instance = nullptr;
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }

    static constexpr glm::vec3 kFarAway{500.0f, 0.0f, 500.0f};

    void MoveVehicle(const glm::vec3& position) { vehicleObject->transform.SetPosition(position); }

    ZombieController* Zombie(int level = 0, const glm::vec3& position = glm::vec3(0.0f)) {
        GameObject* object = BuildZombie(level, nullptr);
        object->transform.SetPosition(position);
        return object->GetComponent<ZombieController>();
    }

    /// Flat 100 x 100 m ground around the origin.
    static void BuildGround() {
        NavGeometry ground;
        ground.AddGround(-50.0f, -50.0f, 50.0f, 50.0f);
        NavigationService::Get().BuildSurface(ground);
    }

    IntScriptableData sawQuality{"zombieTestSawQuality", 0};
    BoolScriptableData toughFlag{"zombieTestHittingToughZombie", false};
    ZombieManager* manager = nullptr;
    ZombieTracker* tracker = nullptr;
    DetectZombiesTouchingFront* front = nullptr;
    DetectZombiesWithinGunRange* gunRange = nullptr;
    GameObject* vehicleObject = nullptr;
};

}  // namespace korvex::test
