/*
 * Runs the hit loop of one boss limb and the colour flash that goes with it. StartHittingBossLimb
 * starts HitRoutine, which flashes and damages the limb once per period until DestroyLimb goes
 * through. A flash is a chain of tween callbacks, from FlashRed to BackToGreen to FlashDone, and
 * flashingRed stays set along it so that a second chain is not started on the same material. Start
 * has to run before the first hit, since it scales the health and reads the colours the flash
 * moves between.
 */
#include "zombies/BossLimb.h"

#include "feedback/HapticsController.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Tweens.h"
#include "platform/physics/Collider.h"
#include "platform/render/RendererComponent.h"
#include "zombies/BossController.h"

namespace korvex {

void BossLimb::Start() {
    if (renderer) {
        const auto& shared = renderer->SharedMaterials();
        if (materialId >= 0 && materialId < static_cast<int>(shared.size()) && shared[static_cast<size_t>(materialId)])
            originalColor = shared[static_cast<size_t>(materialId)]->Color();
        else
            Log::Write("BossLimb: materialId " + std::to_string(materialId) + " is outside the body's " +
                       std::to_string(shared.size()) + " materials; the limb keeps a white base colour");
    }
    const int world = currentLevel ? currentLevel->Value() : 0;
    // Scales the field in place, so it must happen once only: a base of 100 becomes 200 in world 0
    // and 800 in world 3.
    limbHealth *= static_cast<float>(world * 2 + 2);
    if (bossController) flashRedColor = bossController->LimbFlashColor();
}

void BossLimb::StartHittingBossLimb() {
    if (hittingLimb) return;
    Log::Write("Hit Limb");
    hittingLimb = true;
    hittingLimbCR = StartSequence(HitRoutine());
}

Sequence BossLimb::HitRoutine() {
    while (hittingLimb && !destroyed) {
        // The flash comes before the damage because DestroyLimb kills the limb's tweens; in the
        // other order a destroying hit could start a new flash after the colour was put back.
        FlashRed();
        HitZombie();
        co_await WaitSeconds(HitPeriod());
    }
}

float BossLimb::HitPeriod() const { return timeToHitZombie ? timeToHitZombie->Value() : 0.0f; }

void BossLimb::HitZombie() {
    if (SFXManager* sound = SFXManager::instance) sound->PlaySplatSound(transform().Position());
    const float perLevel = sawDamageAmountPerLevel ? sawDamageAmountPerLevel->Value() : 0.0f;
    const int quality = sawQualityLevel ? sawQualityLevel->Value() : 0;
    // With 10 per level at quality 3 a hit takes 10 * 3 + 50 = 80, so 200 health is gone on the
    // third hit. With either cell null a hit still takes 50.
    limbHealth -= perLevel * static_cast<float>(quality) + kSawBaseDamage;
    if (limbHealth <= 0.0f) DestroyLimb();
}

void BossLimb::DestroyLimb() {
    if (destroyed || !bossController || bossController->losingArm) return;
    if (SFXManager* sound = SFXManager::instance) sound->PlayDestroyBossLimbSound();
    Tweens::Kill(&gameObject());
    // FlashDone cannot be counted on once the tweens are killed, so the flag is cleared here; left
    // set, it would make the FlashRed below return at once.
    flashingRed = false;
    if (bossController->attackPhase < bossController->lastAttackPhase) {
        if (MaterialPtr material = LimbMaterial()) material->SetColor(originalColor);
    } else {
        loopingFlash = true;
        FlashRed();
    }
    SpawnKillFX();
    if (HapticsController* haptics = HapticsController::instance) haptics->PlayLightHaptic();
    // Out of play before it shrinks: a volume scaled to nothing must not stay in the physics world.
    if (hitMarker) hitMarker->SetEnabled(false);
    if (limbToShrink) limbToShrink->transform.SetLocalScale(glm::vec3(0.0f));
    // Set before the boss is told, so that Destroyed() is already true while DestroyedLimb runs.
    destroyed = true;
    hittingLimbCR.Stop();
    bossController->DestroyedLimb();
}

void BossLimb::SpawnKillFX() {
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (!effects || !bossController) return;
    const glm::vec3 at = transform().Position();
    const int level = bossController->ZombieLevel();
    effects->SpawnBossZombieSplat(at, level);
    effects->SpawnBossSplatZombieGround(at + kGroundSplatLift, level);
}

MaterialPtr BossLimb::LimbMaterial() const {
    if (!renderer || materialId < 0 || materialId >= renderer->MaterialCount()) return nullptr;
    return renderer->Materials()[static_cast<size_t>(materialId)];
}

// The flash tweens target the limb's own object, so one limb's destruction cannot freeze the flash of
// another limb half-way. The tween holds the material, so a swapped material cannot vanish under it.
void BossLimb::TweenColor(const glm::vec4& to, void (BossLimb::*then)()) {
    // Without a material no tween starts and `then` is not called. Each half lasts half the hit
    // period: with a hit every second, 0.5 s to the flash colour and 0.5 s back.
    MaterialPtr material = LimbMaterial();
    if (!material) return;
    Tweens::To<glm::vec4>([material] { return material->Color(); }, [material](glm::vec4 c) { material->SetColor(c); },
                          to, HitPeriod() * 0.5f, &gameObject())
        .SetEase(Ease::Linear)
        .OnComplete([this, then] { (this->*then)(); });
}

void BossLimb::FlashRed() {
    // The material is tested before the flag is set, because without a tween nothing would clear
    // the flag again.
    if (flashingRed || !LimbMaterial()) return;
    flashingRed = true;
    TweenColor(flashRedColor, &BossLimb::BackToGreen);
}

void BossLimb::BackToGreen() {
    if (gameObject().IsBeingDestroyed()) return;
    TweenColor(originalColor, &BossLimb::FlashDone);
}

void BossLimb::FlashDone() {
    flashingRed = false;
    if (loopingFlash) FlashRed();
}

void BossLimb::RequiredReferences(ReferenceCheck& check) const {
    check.Require("bossController", bossController);
    check.Require("renderer", renderer);
    check.Require("limbToShrink", limbToShrink);
    check.Require("hitMarker", hitMarker);
    check.Require("sawQualityLevel", sawQualityLevel);
    check.Require("sawDamageAmountPerLevel", sawDamageAmountPerLevel);
    check.Require("timeToHitZombie", timeToHitZombie);
    check.Require("currentLevel", currentLevel);
}

}  // namespace korvex
