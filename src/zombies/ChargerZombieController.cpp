/*
 * Drives the charger's attack as a chain in which each step starts the next: StartAttack turns it,
 * WindUp shows the sign, StartCharge moves it, FinishCharge stops it and Recover gives control
 * back to wandering and navigation. Update only tries to begin that chain, and chargerAttacking
 * blocks a second start until the chain ends. AbandonAttack is the other way out, undoing whatever
 * the broken-off step had switched. Both exits clear chargerAttacking and raise attackEnded, so
 * code added to one usually belongs in the other.
 */
#include "zombies/ChargerZombieController.h"

#include <string>

#include "cells/ScriptableEvent.h"
#include "feedback/HapticsController.h"
#include "feedback/SFXManager.h"
#include "feedback/SpawnParticleEffects.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "retention/DailyEventsController.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "zombies/SpecialZombieLook.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

// A vehicle without the cell counts as away from the hub, so attacks stay possible.
bool VehicleInHub(const KorvexController& vehicle) { return vehicle.inHubArea && vehicle.inHubArea->Value(); }

}  // namespace

void ChargerZombieController::SetUpZombie() {
    // Taken before the theme can replace the materials, since SetColor restores the body from this
    // list. The base colour below is read after the theme instead, so it belongs to the look the
    // body is really wearing.
    if (zombieSkinnedMesh) originalMats = zombieSkinnedMesh->SharedMaterials();
    wanderingAI = gameObject().GetComponent<WanderingAI>();
    transform().SetRotation(Transform::Euler(glm::vec3(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f)));
    if (SpecialZombieLook::ThemeOn()) SetBlackAndWhiteTheme();
    if (zombieSkinnedMesh) originalColor = zombieSkinnedMesh->Material().GetColor(MaterialProperty::BaseColor);
    gameObject().SetName(std::to_string(zombieLevel));
    zombieHealth = LevelHealth();
}

void ChargerZombieController::SetBlackAndWhiteTheme() {
    if (zombieSkinnedMesh) SpecialZombieLook::ApplyBlackAndWhite(gameObject(), *zombieSkinnedMesh);
}

void ChargerZombieController::SetColor() {
    if (SpecialZombieLook::ThemeOn()) {
        SetBlackAndWhiteTheme();
        return;
    }
    if (zombieSkinnedMesh) SpecialZombieLook::RestoreBody(*zombieSkinnedMesh, originalMats);
}

// Overridden with nothing in it, so the base class's OnEnable does not run for a charger.
void ChargerZombieController::OnEnable() {}

void ChargerZombieController::Update() { CheckChargerAttack(); }

RendererComponent* ChargerZombieController::FlashedBody() const { return zombieSkinnedMesh; }

void ChargerZombieController::CheckChargerAttack() {
    if (chargerAttacking || !zombieSkinnedMesh || !zombieSkinnedMesh->IsVisible()) return;
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    const float distance = glm::distance(Position(), vehicle->transform().Position());
    // The comparison is strict, so a distance of 0, the field's default, means the charger never
    // attacks. The distance includes height, unlike the turn and the rush, which work along the
    // ground.
    if (distance < distanceToStartCharging && !VehicleInHub(*vehicle)) StartAttack();
}

void ChargerZombieController::StartAttack() {
    // Wandering and the agent go off first so that they do not steer the object while the tweens
    // turn and move it. The obstacle comes on only after the agent is off, and Recover switches
    // them back in the opposite order.
    if (wanderingAI) wanderingAI->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    chargerAttacking = true;
    if (obstacle) obstacle->SetEnabled(true);
    if (attackStarted) attackStarted->Invoke();
    TurnToVehicle().OnComplete([this] { StartSequence(WindUp()); });
}

TweenHandle ChargerZombieController::TurnToVehicle() {
    const KorvexController* vehicle = KorvexController::instance;
    glm::vec3 offset = (vehicle ? vehicle->transform().Position() : Position()) - Position();
    offset.y = 0.0f;
    // A vehicle almost straight above or below, or no vehicle at all, gives no usable direction,
    // so the present rotation is kept. A tween is returned even then, because StartAttack waits
    // for its completion to go on.
    const glm::quat facing = glm::length(offset) > kTurnDeadZone ? Transform::LookRotation(offset) : transform().Rotation();
    return DoRotateQuaternion(transform(), facing, kTurnSeconds);
}

Sequence ChargerZombieController::WindUp() {
    // Turns again, since the vehicle may have moved during the first turn. This one takes 0.5 s of
    // the 1 s wind-up, so it is over before the rush.
    TurnToVehicle();
    if (const KorvexController* vehicle = KorvexController::instance) targetPos = vehicle->transform().Position();
    if (warningSign) warningSign->SetActive(true);
    co_await WaitSeconds(kWindUpSeconds);
    if (warningSign) warningSign->SetActive(false);
    StartCharge();
}

void ChargerZombieController::StartCharge() {
    if (agent) agent->SetEnabled(false);
    if (anim) anim->SetTrigger("Run");
    SetRushing(true);
    // Along the ground: a hovering vehicle's height is not where the charger runs.
    const glm::vec3 end{targetPos.x, Position().y, targetPos.z};
    // Speed-based, so the number is metres per second and not a duration: a rush of 30 metres
    // takes 1.5 s, and the whole attack 0.5 + 1 + 1.5 + 2 = 5 s.
    DoMove(transform(), end, kRushSpeed).SetSpeedBased().SetEase(Ease::Linear).OnComplete([this] { FinishCharge(); });
    Log::Write("Attack");
}

void ChargerZombieController::FinishCharge() {
    // The volume goes off before the recovery starts, so a charger standing still does not kill
    // through it.
    SetRushing(false);
    if (anim) anim->SetTrigger("Stop");
    StartSequence(Recover());
}

Sequence ChargerZombieController::Recover() {
    co_await WaitSeconds(kRecoverySeconds);
    // From here the next Update may start another attack if the vehicle is still within reach.
    chargerAttacking = false;
    if (obstacle) obstacle->SetEnabled(false);
    if (wanderingAI) wanderingAI->SetEnabled(true);
    if (agent) agent->SetEnabled(true);
    if (anim) anim->SetTrigger("Reset");
    if (attackEnded) attackEnded->Invoke();
}

// Flag and volume change together here, so Rushing() agrees with the state last given to the
// volume.
void ChargerZombieController::SetRushing(bool value) {
    rushing = value;
    if (killPlayerTrigger) killPlayerTrigger->SetEnabled(value);
}

void ChargerZombieController::OnDisable() {
    ZombieController::OnDisable();
    AbandonAttack();
}

void ChargerZombieController::AbandonAttack() {
    // Outside an attack there is nothing to undo, and attackEnded must not be raised without an
    // attackStarted before it.
    if (!chargerAttacking) return;
    // Stops a turn or rush still under way, whose completion would otherwise lead on to the next
    // step of the attack.
    Tweens::Kill(&gameObject());
    chargerAttacking = false;
    SetRushing(false);
    if (warningSign) warningSign->SetActive(false);
    if (obstacle) obstacle->SetEnabled(false);
    if (wanderingAI) wanderingAI->SetEnabled(true);
    if (agent) agent->SetEnabled(true);
    if (anim) anim->SetTrigger("Reset");
    if (attackEnded) attackEnded->Invoke();
}

void ChargerZombieController::KillZombie() {
    // Several hits can arrive before the object is gone; the flag makes the kill, the money and
    // the daily counts happen once.
    if (dead) return;
    dead = true;
    if (SFXManager* sound = SFXManager::instance) sound->PlaySplatSound(Position());
    CountKill();
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) effects->SpawnMoney(Position() + kMoneyDropOffset);
    Tweens::Kill(&gameObject());
    SpawnKillFX();
    if (DetectZombiesTouchingFront::instance) DetectZombiesTouchingFront::instance->RemoveZombie(&gameObject());
    if (HapticsController* haptics = HapticsController::instance) haptics->PlayLightHaptic();
    if (DailyEventsController* daily = DailyEventsController::instance) {
        // One charger advances both counts, its own kind and zombies in general.
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillXChargers);
        daily->IncreaseDailyEventAmountDone(DailyEventType::KillXZombies);
    }
    Destroy(&gameObject());
}

void ChargerZombieController::SpawnKillFX() {
    SpawnParticleEffects* effects = SpawnParticleEffects::instance;
    if (!effects) return;
    const glm::vec3 position = Position();
    // The ground splat lies at the charger's own position, the body splat 2 metres above it.
    effects->SpawnBigSplatZombieGround(position, zombieLevel);
    effects->SpawnFatZombieSplat(position + kSplatOffset, zombieLevel);
}

void ChargerZombieController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("zombieSkinnedMesh", zombieSkinnedMesh);
    check.Require("anim", anim);
    check.Require("warningSign", warningSign);
    check.Require("obstacle", obstacle);
    check.Require("killPlayerTrigger", killPlayerTrigger);
    check.Require("coll", coll);
    check.Require("agent", agent);
}

}  // namespace korvex
