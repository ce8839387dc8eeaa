// ZombieController: damage, the red flash and the kill.
#include <memory>

#include "console/UAConsoleController.h"
#include "feedback/HapticsController.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Tweens.h"
#include "platform/render/MeshRenderer.h"
#include "retention/DailyEventsController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "zombies/ZombieController.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

void ReportDailyEvent(DailyEventType type) {
    if (DailyEventsController* daily = DailyEventsController::instance) daily->IncreaseDailyEventAmountDone(type);
}

}  // namespace

// The count follows every entry and exit, while hittingZombie lets only the first saw start a
// sequence. With two saws on a zombie the count is 2 and one sequence runs; the hits end when the
// second leaves.
void ZombieController::StartHittingZombie() {
    ++hurtObjectsTouching;
    if (hittingZombie) return;
    // Set ahead of the start, because the routine's loop tests it before its first hit.
    hittingZombie = true;
    hitZombieCR = StartSequence(HitZombieRoutine());
}

void ZombieController::StopHittingZombie() {
    // An exit without a matching entry (a volume switched on inside the zombie) must not drive the
    // count negative, or the next saw would never stop hitting.
    if (hurtObjectsTouching > 0) --hurtObjectsTouching;
    if (hurtObjectsTouching > 0) return;
    hittingZombie = false;
    hitZombieCR.Stop();
}

Sequence ZombieController::HitZombieRoutine() {
    // One round per hit period; several saws touching still give one hit per period.
    while (hittingZombie && !dead) {
        FlashRed();
        HitZombie();
        const ZombieManager* manager = ZombieManager::instance;
        // The wait follows the hit, so a saw that leaves and returns gets a new sequence and hits
        // without waiting out this period.
        co_await WaitSeconds(manager ? manager->timeToHitZombie : 0.0f);
    }
}

void ZombieController::HitZombie() {
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return;
    // With 20 damage per level, quality 3 and a power scale of 1.5 a hit takes (60 + 50) * 1.5 =
    // 165: a level 2 zombie with 170 health keeps 5 and dies on the next.
    zombieHealth -= (manager->sawDamageAmountPerLevelValue * static_cast<float>(manager->sawQualityLevelValue) +
                     kSawBaseDamage) *
                    manager->SawPowerScale();
    if (zombieHealth <= 0.0f && !dead) KillZombie();
}

void ZombieController::ShootZombie() {
    FlashRed();
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return;
    const float m = manager->fireDamageValueMultiplierValue;
    // The multiplier counts squared: at 3 with fire level 4 a shot takes 2 * 9 * 5 = 90, and fire
    // level 0 still takes 2 * 9 = 18.
    zombieHealth -= 2.0f * m * m * (manager->fireDamageLevelValue + 1.0f);
    if (zombieHealth <= 0.0f && !dead) {
        // Reported on top of the general kill that KillZombie reports, so one gun kill advances
        // both events.
        ReportDailyEvent(DailyEventType::KillXZombiesWithGun);
        KillZombie();
    }
}

RendererComponent* ZombieController::FlashedBody() const { return renderer; }

void ZombieController::FlashRed() {
    RendererComponent* body = FlashedBody();
    // One flash at a time: a hit during a flash still does its damage but does not restart the
    // colour.
    if (flashingRed || dead || !body) return;
    const ZombieManager* manager = ZombieManager::instance;
    if (!manager) return;
    flashingRed = true;
    // Called for its effect: it gives the body its own copy, which SharedMaterial then returns.
    // Without it the tint would show on other zombies sharing the material.
    body->Material();
    // Held by the tween, so a theme swap mid-flash cannot pull the material from under it.
    MaterialPtr material = body->SharedMaterial();
    // The zombie's object is the target: the flash dies with the zombie and with its kill.
    Tweens::To<glm::vec4>([material] { return material->GetColor(MaterialProperty::BaseColor); },
                          [material](glm::vec4 c) { material->SetColor(MaterialProperty::BaseColor, c); },
                          manager->flashRedColor, manager->timeToHitZombie * 0.5f, &gameObject())
        .SetEase(Ease::Linear)
        .OnComplete([this] { BackToGreen(); });
}

void ZombieController::BackToGreen() {
    RendererComponent* body = FlashedBody();
    if (!flashingRed || dead || gameObject().IsBeingDestroyed() || !body) return;
    const ZombieManager* manager = ZombieManager::instance;
    const float half = manager ? manager->timeToHitZombie * 0.5f : 0.0f;
    // The material is fetched again because the theme may have replaced it during the red half.
    // Turning red and fading back take half a hit period each, so 0.2 s each for a period of 0.4
    // s.
    body->Material();
    MaterialPtr material = body->SharedMaterial();
    Tweens::To<glm::vec4>([material] { return material->GetColor(MaterialProperty::BaseColor); },
                          [material](glm::vec4 c) { material->SetColor(MaterialProperty::BaseColor, c); },
                          originalColor, half, &gameObject())
        .SetEase(Ease::Linear)
        .OnComplete([this] { FlashDone(); });
}

void ZombieController::FlashDone() { flashingRed = false; }

void ZombieController::KillZombie() {
    // Saws, gun and explosions can all land in one frame: only the first kill counts.
    if (dead) return;
    // Set before anything else runs: it turns away further kills and flashes and ends the hit
    // loop.
    dead = true;
    if (SFXManager* sound = SFXManager::instance) sound->PlaySplatSound(Position());
    CountKill();
    const glm::vec3 position = Position();
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (Random::Range(0, kMoneyDrawRange) > kMoneyDrawAbove && effects) effects->SpawnMoney(position + kMoneyDropOffset);
    // The tween callbacks hold this zombie, so they must end before it is destroyed.
    Tweens::Kill(&gameObject());
    SpawnKillFX();
    if (DetectZombiesTouchingFront::instance) DetectZombiesTouchingFront::instance->RemoveZombie(&gameObject());
    if (HapticsController* haptics = HapticsController::instance) haptics->PlayLightHaptic();
    const UAConsoleController* console = UAConsoleController::instance;
    if (console && console->spawnPlusOneOnDeath && effects) effects->SpawnPlusOnePopUp(position + kPlusOneOffset);
    // Without a console the drop is allowed. Gas can and collectible are drawn apart, so one kill
    // can give both.
    if (!(console && console->turnOffGasCans)) {
        if (Random::Range(0, kRareDropRange) == kRareDropRange - 1 && effects) effects->SpawnGasCan(position);
    }
    if (!(console && console->turnOffRVPickups)) {
        if (Random::Range(0, kRareDropRange) == kRareDropRange - 1 && effects) effects->SpawnCollectible(position);
    }
    ReportDailyEvent(DailyEventType::KillXZombies);
    Destroy(&gameObject());
}

void ZombieController::CountKill() {
    // Goes through the setter so that the cell, the progress bar and the counter text follow.
    if (ZombieManager* manager = ZombieManager::instance) manager->SetKillCount(manager->KillCount() + 1);
    if (SpawnZombies* area = spawnArea.Get()) area->ZombieGone(spawnKind);
}

void ZombieController::SpawnKillFX() {
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (!effects) return;
    const glm::vec3 position = Position();
    effects->SpawnSplatZombieGround(position, zombieLevel);
    effects->SpawnKillZombieEffect(position + kKillEffectOffset, zombieLevel);
}

}  // namespace korvex
