/*
 * Builds a boss by hand with just enough around it to test limbs, phases and health without
 * loading the game scene. SetUp loads the cells, a test then calls BuildBoss, and SawOff takes
 * limbs off one at a time. Boss and limbs share one skinned mesh and the same world cell, while a
 * listener counts how often the boss's destruction is announced.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <glm/glm.hpp>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "vehicle/Animator.h"
#include "zombies/BossController.h"
#include "zombies/BossLimb.h"

namespace korvex::test {

/// A boss with three limbs on its own test cells, without navigation (the counting, the health cell
/// and the limbs do not need it). Limbs are hit as a saw's hurting volume hits them.
class BossScene : public EngineFixture {
protected:
    static constexpr float kHitPeriod = 0.2f;
    static constexpr int kLimbs = 3;
    /// More than a whole recovery: every sequence due by then has run.
    static constexpr double kPastRecovery = BossController::kRecoverySeconds + 0.3;

    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        // The cells are loaded after the reset, so each test starts from the defaults given at
        // their declarations and not from what the last test left.
        for (ScriptableDataBase* cell : std::initializer_list<ScriptableDataBase*>{
                 &sawQuality, &sawDamagePerLevel, &hitPeriod, &world, &unlocked, &health, &inHub})
            cell->Load();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }

    /// Builds the boss now (it and its limbs wake at the end of the build).
    void BuildBoss(float limbHealth = 100.0f) {
        // Nothing wakes until the scope closes, so the boss and its limbs find all the pointers
        // and lists below already filled.
        BuildScope build;
        bossObject = GameObject::Create("Boss");
        bossObject->AddComponent<Animator>();
        body = bossObject->AddComponent<SkinnedMeshRenderer>();
        std::vector<MaterialPtr> slots;
        // Five slots, because the limbs use numbers 2, 3 and 4. Red rises by 0.2 per slot, so a
        // change to the wrong slot can be seen.
        for (int slot = 0; slot < 5; ++slot) {
            slots.push_back(Material::Make());
            slots.back()->SetColor(glm::vec4(0.2f * static_cast<float>(slot), 0.5f, 0.3f, 1.0f));
        }
        body->SetSharedMaterials(slots);
        boss = bossObject->AddComponent<BossController>();
        boss->bossAnim = bossObject->GetComponent<Animator>();
        boss->renderer = body;
        // One attack phase per limb, so losing the third limb reaches the last phase.
        boss->lastAttackPhase = kLimbs;
        for (int i = 0; i < 10; ++i) {
            boss->materialByLevel.push_back(Material::Make(ShaderKind::Lit, "World " + std::to_string(i)));
            boss->limbColorFlashByLevel.push_back({0.1f * static_cast<float>(i), 0.0f, 1.0f, 1.0f});
            // Whole-number division: worlds 0 to 2 give zombie level 0, 3 to 5 give 1, 6 to 8 give
            // 2 and world 9 gives 3.
            boss->zombieLevels.push_back(i / 3);
        }
        boss->inHubArea = &inHub;
        boss->currentLevel = &world;
        boss->maxLevelsUnlocked = &unlocked;
        boss->bossHealth = &health;
        boss->destroyedBossEvent = &bossDestroyed;
        boss->destroyedLimb = &limbDestroyed;
        // The listener object stands for the receiver in the scene; the counter lets a test tell
        // one announcement from a repeated one.
        bossDestroyed.OnInvoked.Add(GameObject::Create("Listener"), "count", [this] { ++bossDestroyedRaised; });
        for (int i = 0; i < kLimbs; ++i) {
            GameObject* bone = GameObject::Create("Limb " + std::to_string(i), &bossObject->transform);
            GameObject* marker = GameObject::Create("Hit Marker", &bone->transform);
            marker->SetTag("HitMarker");
            auto* volume = marker->AddComponent<BoxCollider>();
            volume->SetTrigger(true);
            // The limb component sits on the marker with the trigger volume, while the part to
            // shrink is the bone above it, so shrinking the bone shrinks the marker too.
            BossLimb* limb = limbs[static_cast<size_t>(i)] = marker->AddComponent<BossLimb>();
            limb->bossController = boss;
            limb->limbHealth = limbHealth;
            limb->renderer = body;
            limb->materialId = 2 + i;
            limb->limbToShrink = bone;
            limb->hitMarker = volume;
            limb->sawQualityLevel = &sawQuality;
            limb->sawDamageAmountPerLevel = &sawDamagePerLevel;
            limb->timeToHitZombie = &hitPeriod;
            limb->currentLevel = &world;
        }
    }
    /// Saws one limb off: a first touch, then the hits until it is destroyed (world 0, saw level 0:
    /// 50 per hit).
    void SawOff(int limb) {
        // Needs BuildBoss first and an index from 0 to 2, since the pointers are null until then.
        limbs[static_cast<size_t>(limb)]->StartHittingBossLimb();
        // The health is read after the touch, so the wait covers what is left at that moment: 100
        // would mean 100 / 50 = 2 hits and 0.4 s.
        Seconds(limbs[static_cast<size_t>(limb)]->limbHealth / 50.0f * kHitPeriod);
    }

    IntScriptableData sawQuality{"bossTestSawQuality", 0};
    FloatScriptableData sawDamagePerLevel{"bossTestSawDamagePerLevel", 20.0f};
    FloatScriptableData hitPeriod{"bossTestTimeToHit", kHitPeriod};
    IntScriptableData world{"bossTestCurrentLevel", 0};
    IntScriptableData unlocked{"bossTestLevelsUnlocked", 0};
    // Starts half full, so both a refill and a loss show up as a change.
    FloatScriptableData health{"bossTestHealth", 0.5f};
    BoolScriptableData inHub{"bossTestInHub", false};
    ScriptableEvent bossDestroyed{"bossTestDestroyed"};
    ScriptableEvent limbDestroyed{"bossTestLimbDestroyed"};
    int bossDestroyedRaised = 0;

    GameObject* bossObject = nullptr;
    BossController* boss = nullptr;
    SkinnedMeshRenderer* body = nullptr;
    std::array<BossLimb*, kLimbs> limbs{};
};

}  // namespace korvex::test
