/*
 * Sets up, recolours and kills the fat zombie, and keeps its entry in the tracker's fatZombies
 * list true to its state. OnEnable adds the entry, while OnDisable and KillZombie both take it out
 * through LeaveTracker. SetUpZombie has to save the body's materials before SetColor can restore
 * them.
 */
#include "zombies/FatZombieController.h"

#include <algorithm>
#include <string>

#include "feedback/HapticsController.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "retention/DailyEventsController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "zombies/SpecialZombieLook.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

void FatZombieController::SetUpZombie() {
    // Saved before the theme is applied; afterwards the list would hold the themed materials and
    // SetColor could not bring the authored body back.
    if (zombieSkinnedMesh) originalMats = zombieSkinnedMesh->SharedMaterials();
    transform().SetRotation(Transform::Euler(glm::vec3(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f)));
    if (SpecialZombieLook::ThemeOn()) SetBlackAndWhiteTheme();
    // Read after the theme, so that it matches the body as it is drawn now.
    if (zombieSkinnedMesh) originalColor = zombieSkinnedMesh->Material().GetColor(MaterialProperty::BaseColor);
    gameObject().SetName(std::to_string(zombieLevel));
    zombieHealth = LevelHealth();
}

void FatZombieController::SetBlackAndWhiteTheme() {
    if (zombieSkinnedMesh) SpecialZombieLook::ApplyBlackAndWhite(gameObject(), *zombieSkinnedMesh);
}

void FatZombieController::SetColor() {
    if (SpecialZombieLook::ThemeOn()) {
        SetBlackAndWhiteTheme();
        return;
    }
    if (zombieSkinnedMesh) SpecialZombieLook::RestoreBody(*zombieSkinnedMesh, originalMats);
    const ZombieManager* manager = ZombieManager::instance;
    // Without a manager there is no tumour material to give, so the tumours keep what they have;
    // the body is restored and the emitters play all the same.
    for (MeshRenderer* tumour : gameObject().GetComponentsInChildren<MeshRenderer>(true))
        if (manager) tumour->SetSharedMaterial(manager->fatZombieTumorMat);
    for (ParticleEmitter* emitter : gameObject().GetComponentsInChildren<ParticleEmitter>(true)) emitter->Play();
}

void FatZombieController::OnEnable() {
    ZombieTracker* tracker = ZombieTracker::instance;
    if (!tracker) return;
    auto& list = tracker->fatZombies;
    // The search keeps the zombie from being listed twice if it is enabled again while still in
    // the list.
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void FatZombieController::OnDisable() {
    ZombieController::OnDisable();
    LeaveTracker();
}

void FatZombieController::LeaveTracker() {
    // Erasing an absent entry does nothing, so it does no harm that a killed zombie may pass here
    // twice, once from KillZombie and once from OnDisable.
    if (ZombieTracker* tracker = ZombieTracker::instance) std::erase(tracker->fatZombies, this);
}

RendererComponent* FatZombieController::FlashedBody() const { return zombieSkinnedMesh; }

void FatZombieController::KillZombie() {
    // Later hits on a zombie already dying stop here, so one death gives one count, one money drop
    // and one burst.
    if (dead) return;
    dead = true;
    if (SFXManager* sound = SFXManager::instance) sound->PlaySplatSound(Position());
    CountKill();
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) effects->SpawnMoney(Position() + kMoneyDropOffset);
    // Ends the tweens aimed at this object before it is destroyed, so that they do not go on
    // working on it.
    Tweens::Kill(&gameObject());
    SpawnKillFX();
    if (DetectZombiesTouchingFront::instance) DetectZombiesTouchingFront::instance->RemoveZombie(&gameObject());
    if (HapticsController* haptics = HapticsController::instance) haptics->PlayLightHaptic();
    // Leaves the list before Destroy, so the tracker does not go on holding a pointer to a dead
    // zombie.
    LeaveTracker();
    if (DailyEventsController* daily = DailyEventsController::instance) {
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillXZombies);
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillXBoomers);
    }
    Destroy(&gameObject());
}

void FatZombieController::SpawnKillFX() {
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (!effects) return;
    const glm::vec3 position = Position();
    // The explosion and the body splat sit 2 metres up and the ground splat at the zombie's
    // position: for a zombie at (3, 0, 7) the first two appear at (3, 2, 7).
    effects->SpawnFatZombieExplosion(position + kExplosionOffset);
    effects->SpawnBigSplatZombieGround(position, zombieLevel);
    effects->SpawnFatZombieSplat(position + kExplosionOffset, zombieLevel);
}

void FatZombieController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("zombieSkinnedMesh", zombieSkinnedMesh);
    check.Require("coll", coll);
    check.Require("agent", agent);
}

}  // namespace korvex
