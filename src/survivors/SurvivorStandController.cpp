/*
 * Runs a stand from the opened choice to its removal. InitiateSurvivorChoice or AutoRescue sets
 * makingChoice, which lets ChooseToSave or ChooseToLeave through; both then call MadeChoice, whose
 * choiceMade flag shuts out further input. Saving writes the store entry that Awake looks up on a
 * later load, while leaving writes nothing and hands over to a timed sequence that ends by
 * destroying the stand.
 */
#include "survivors/SurvivorStandController.h"

#include <cmath>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "levels/LevelManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/ads/AdService.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/KeyValueStore.h"
#include "survivors/SurvivorController.h"

namespace korvex {

namespace {
// Written by ChooseToSave and compared in Awake: another spelling would bring back stands already
// rescued in existing saves.
constexpr const char* kTrue = "True";
}  // namespace

void SurvivorStandController::Awake() {
    const int world = currentLevel ? currentLevel->Value() : 0;
    playerPrefsName = SaveKeys::SurvivorRescuedKey(world, survivorIndex);
    if (KeyValueStore::Instance().GetString(playerPrefsName) == kTrue) Destroy(&gameObject());
}

void SurvivorStandController::InitiateSurvivorChoice() {
    // Driving through a stand whose choice is made (its volume still open for a moment) asks nothing.
    if (choiceMade || gameObject().IsBeingDestroyed()) return;
    if (initiateSurvivorChoice) initiateSurvivorChoice->Invoke();
    if (vcam) vcam->SetActive(true);
    makingChoice = true;
}

void SurvivorStandController::AutoRescue() {
    if (choiceMade || gameObject().IsBeingDestroyed()) return;
    // ChooseToSave returns unless a choice is open, so the flag is set here, without the event or
    // the close-up camera.
    makingChoice = true;
    ChooseToSave();
}

void SurvivorStandController::ChooseToSave() {
    if (!CanChoose()) return;
    ChoseToSave.Raise();
    // This world number serves the report only, which counts from 1 (index 0 is sent as 1); the
    // store key keeps the one built in Awake.
    const int world = LevelManager::instance ? LevelManager::instance->CurrentLevelIndex()
                                             : (currentLevel ? currentLevel->Value() : 0);
    AdService::Instance().ReportDesignEvent("RescueCharacter:" + std::to_string(world + 1), 0.0f);
    MadeChoice();
    KeyValueStore& store = KeyValueStore::Instance();
    store.SetString(playerPrefsName, kTrue);
    if (SurvivorController* rescued = survivor.Get()) rescued->RideVehicle();
    store.SetInt(SaveKeys::kSurvivorsSaved, SavedNumbers::CountOneMore(store.GetInt(SaveKeys::kSurvivorsSaved)));
}

void SurvivorStandController::ChooseToLeave() {
    if (!CanChoose()) return;
    ChoseToLeave.Raise();
    MadeChoice();
    if (SurvivorController* left = survivor.Get()) left->FireTrigger("FallToDeath");
    StartSequence(FallAndSpill());
}

void SurvivorStandController::MadeChoice() {
    // Once chosen, no second button press, re-entry or automatic rescue may count the stand again.
    choiceMade = true;
    if (vcam) vcam->SetActive(false);
    MadeSurvivalChoice.Raise();
    StartSequence(OpenPlatformAfterChoice());
}

Sequence SurvivorStandController::OpenPlatformAfterChoice() {
    co_await WaitSeconds(kCloseDelay);
    for (BoxCollider* collider : boxCollsPlatforms)
        if (collider) collider->SetEnabled(false);
    if (successSound) successSound->SetActive(true);
}

Sequence SurvivorStandController::FallAndSpill() {
    // The move is not awaited, so the cash spills as the fall begins, 0.2 s after the choice, and
    // the stand goes at 3.2 s. The survivor is fetched anew after each wait because it may be gone
    // by then.
    co_await WaitSeconds(kFallDelay);
    if (SurvivorController* left = survivor.Get()) DoMove(left->transform(), transform().Position(), kFallSeconds);
    SpillReward();
    co_await WaitSeconds(kDestroyAfterReward);
    // The ragdoll left the stand for the scene root: it goes with the stand all the same.
    if (SurvivorController* left = survivor.Get(); left && !left->transform().IsChildOf(transform()))
        Destroy(&left->gameObject());
    Destroy(&gameObject());
}

void SurvivorStandController::SpillReward() {
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (!effects) return;
    const glm::vec3 stand = transform().Position();
    for (int i = 0; i < kRewardBills; ++i) {
        // A point of the unit disc, by rejection: uniform over its area.
        glm::vec2 disc;
        // Corners of the square are drawn again: (0.8, 0.8) has squared length 1.28 and is
        // rejected.
        do {
            disc = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        } while (glm::dot(disc, disc) > 1.0f);
        // The upper bound is exclusive, hence the + 1. A disc point (0.5, 0) with a reach of 6
        // lands 3 m from the stand along x.
        const float reach = static_cast<float>(Random::Range(1, kRewardMaxReach + 1));
        effects->SpawnMoney({stand.x + disc.x * reach, stand.y + kRewardHeight, stand.z + disc.y * reach});
    }
}

void SurvivorStandController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("survivor", survivor);
    check.Require("vcam", vcam);
    check.Require("currentLevel", currentLevel);
    check.Require("initiateSurvivorChoice", initiateSurvivorChoice);
    check.Require("successSound", successSound);
}

}  // namespace korvex
