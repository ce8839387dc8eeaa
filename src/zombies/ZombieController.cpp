/*
 * Runs an ordinary zombie's throttled upkeep, its attack run and its looks. Update lets OnUpdate
 * through once per updateTimeStep; that step first refreshes navEnabled and closeToFatZombie, then
 * uses them to switch the collider on, or to switch it off and offer the zombie to the manager's
 * sleepers. Leaving collider range, like being disabled, also drops the saw contact that the
 * damage code counts. Awake must have run first, since the theme needs originalMat and the hit
 * flash needs originalColor. The vehicle, manager and tracker are looked up at the moment of use
 * and may be null.
 */
#include "zombies/ZombieController.h"

#include <string>

#include <glm/gtx/norm.hpp>

#include "console/UAConsoleController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/KorvexController.h"
#include "weapons/DetectZombiesTouchingFront.h"
#include "weapons/DetectZombiesWithinGunRange.h"
#include "zombies/AdjustFPSForZombies.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/WanderingAI.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

namespace {

// Compares squares, which spares a root per zombie. The test is strict: a point exactly at the
// distance is outside, and a distance of 0 matches nothing.
bool Within(const glm::vec3& a, const glm::vec3& b, float distance) {
    return glm::distance2(a, b) < distance * distance;
}

/// The point zombies measure their collider distance to; the vehicle itself when none is set.
glm::vec3 DetectionPoint(const KorvexController& vehicle) {
    return vehicle.detectionTarget ? vehicle.detectionTarget->Position() : vehicle.transform().Position();
}

}  // namespace

glm::vec3 ZombieController::Position() const { return transform().Position(); }

void ZombieController::Awake() {
    // Enlist turns the zombie away until the manager's Start has built its list; from then on this
    // call is how a newcomer gets onto it.
    if (ZombieManager::instance) ZombieManager::instance->Enlist(*this);
    SetUpZombie();
    // Spread the throttled steps of a crowd over time.
    fatZombieChecktimer = Random::Range(0.0f, ticToCheckIfCloseEnoughToFatZombies);
    updateTimer = Random::Range(0.0f, updateTimeStep);
}

void ZombieController::SetUpZombie() {
    wanderingAI = gameObject().GetComponent<WanderingAI>();
    transform().SetRotation(Transform::Euler(glm::vec3(0.0f, static_cast<float>(Random::Range(0, 360)), 0.0f)));
    if (renderer) {
        // The kind's material, shared until the first hit flash makes this body its own copy.
        originalMat = renderer->SharedMaterial();
        // Read before a flash can tint the material, because BackToGreen fades to this colour. A
        // body renderer must have a material by now.
        originalColor = originalMat->GetColor(MaterialProperty::BaseColor);
    }
    // The front volume reads the level back from the name.
    gameObject().SetName(std::to_string(zombieLevel));
    // Fixed at set-up: the manager must already have worked out its rematch round in Awake, and a
    // later change of round does not rescale this zombie.
    zombieHealth = LevelHealth();
    if (const ZombieManager* manager = ZombieManager::instance; manager && agent)
        agent->speed = Random::Range(manager->minSpeed, manager->maxSpeed);
    if (AdjustFPSForZombies::instance) AdjustFPSForZombies::instance->SetTimeToRandomReference(bakedAnimator);
}

// A level 1 zombie has 1 * 70 + 30 = 100; with a rematch scale of 1.5 it starts at 150.
float ZombieController::LevelHealth() const {
    const float health = static_cast<float>(zombieLevel) * kHealthPerLevel + kBaseHealth;
    return ZombieManager::instance ? health * ZombieManager::instance->RematchHealthScale() : health;
}

void ZombieController::OnEnable() {
    if (AdjustFPSForZombies::instance) AdjustFPSForZombies::instance->SetTimeToRandomReference(bakedAnimator);
}

void ZombieController::Update() {
    updateTimer += Time::DeltaTime();
    if (updateTimer <= updateTimeStep) return;
    OnUpdate();
    // Restarts from zero, so the overshoot is lost: with 0.03 s frames the step runs on the
    // seventh frame, at 0.21 s.
    updateTimer = 0.0f;
}

void ZombieController::OnUpdate() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    // One frame's time per throttled step, so these checks run far less often than their periods say.
    const float frame = Time::DeltaTime();
    // With 0.03 s frames each step adds 0.03, so this timer passes 0.2 on the seventh step after a
    // reset, roughly 1.5 s later.
    fatZombieChecktimer += frame;
    navCheckTimer += frame;
    const glm::vec3 position = Position();
    if (navCheckTimer > navCheckTimeStep) {
        navCheckTimer = Random::Range(0.0f, navCheckTimeStep);
        RunNavigationCheck();
    }
    if (fatZombieChecktimer > ticToCheckIfCloseEnoughToFatZombies) CheckCloseEnoughToFatZombie();

    const ZombieManager* manager = ZombieManager::instance;
    const float reach = manager ? manager->distanceToEnableColl : 0.0f;
    // The fat zombie flag can be one check old, while the vehicle distance is measured anew on
    // each step. Without a manager the reach is 0 and the distance test cannot pass.
    const bool near = closeToFatZombie || Within(position, DetectionPoint(*vehicle), reach);
    if (near || NearBomb()) {
        SwitchColliderOn();
        return;
    }
    if (collEnabled) SwitchColliderOff();
    // Standing still far away: the manager's distance test stands in for this step until it wakes.
    if (ZombieManager* sleepers = ZombieManager::instance; sleepers && !navEnabled && !closeToFatZombie)
        sleepers->dormant.TrySleep(*this, vehicle->transform().Position(), sleepers->distanceToWake);
}

void ZombieController::RunNavigationCheck() {
    const KorvexController* vehicle = KorvexController::instance;
    const ZombieManager* manager = ZombieManager::instance;
    if (!vehicle || !manager) return;
    // Measured to the vehicle's root, not to its detection point. OnUpdate also reads the flag: a
    // zombie with navigation on is kept from sleeping.
    navEnabled = Within(Position(), vehicle->transform().Position(), manager->distanceToEnableNav);
    if (agent) agent->SetEnabled(navEnabled);
    if (wanderingAI) wanderingAI->SetEnabled(navEnabled);
}

void ZombieController::CheckCloseEnoughToFatZombie() {
    fatZombieChecktimer = 0.0f;
    // Cleared ahead of the null checks, so a lost tracker or manager cannot leave an old true
    // behind.
    closeToFatZombie = false;
    const ZombieTracker* tracker = ZombieTracker::instance;
    const ZombieManager* manager = ZombieManager::instance;
    if (!tracker || !manager) return;
    const glm::vec3 position = Position();
    const float reach = manager->distanceToEnableColl + kExtraCollReach;
    for (const auto& fat : tracker->fatZombies)
        if (fat && Within(position, fat->transform().Position(), reach)) closeToFatZombie = true;
}

bool ZombieController::NearBomb() const {
    const ZombieTracker* tracker = ZombieTracker::instance;
    const ZombieManager* manager = ZombieManager::instance;
    if (!tracker || !manager) return false;
    const glm::vec3 position = Position();
    // The manager wakes sleepers around bombs using this same reach plus a margin; change both
    // together, or a sleeping zombie could miss a blast.
    const float reach = manager->distanceToEnableColl + kExtraCollReach;
    bool near = false;
    for (const auto& bomb : tracker->bombs)
        if (bomb && Within(position, bomb->transform.Position(), reach)) near = true;
    return near;
}

void ZombieController::SwitchColliderOn() {
    if (collEnabled) return;
    collEnabled = true;
    if (coll) coll->SetEnabled(true);
}

void ZombieController::SwitchColliderOff() {
    if (coll) coll->SetEnabled(false);
    collEnabled = false;
    // A collider that leaves the world reports no exits: drop out of the lists and the saw contact here.
    if (DetectZombiesTouchingFront::instance) DetectZombiesTouchingFront::instance->RemoveZombie(&gameObject());
    if (DetectZombiesWithinGunRange::instance) DetectZombiesWithinGunRange::instance->RemoveZombie(&gameObject());
    DropSawContact();
}

void ZombieController::OnDisable() {
    WakeUp();
    // The hitting sequence ends with the object; without this a saw touching it again after it comes
    // back would count as a second toucher and never start the hits.
    DropSawContact();
}

void ZombieController::DropSawContact() {
    hurtObjectsTouching = 0;
    hittingZombie = false;
    hitZombieCR.Stop();
}

void ZombieController::CheckAttackPlayer() {
    const KorvexController* vehicle = KorvexController::instance;
    const ZombieManager* manager = ZombieManager::instance;
    if (!vehicle || !manager || !gameObject().ActiveInHierarchy()) return;
    if (Within(Position(), vehicle->transform().Position(), manager->distanceToAttackPlayer))
        StartSequence(AttackRoutine());
}

Sequence ZombieController::AttackRoutine() {
    co_await WaitSeconds(kAttackStartDelay);
    const KorvexController* vehicle = KorvexController::instance;
    const ZombieManager* manager = ZombieManager::instance;
    if (!vehicle || !manager) co_return;
    // A snapshot: the zombie runs to where the vehicle was at this moment and does not follow it.
    const glm::vec3 target = vehicle->transform().Position();
    if (agent) {
        if (agent->IsOnNavMesh()) agent->SetDestination(target);
        agent->speed = manager->moveSpeedWhileAttacking;
        agent->acceleration = kAttackAcceleration;
    }
    // Otherwise the end of a wander period would send the agent to a random point instead of the
    // target.
    if (wanderingAI) wanderingAI->SetEnabled(false);
    InstantlyTurn(target);
    co_await WaitSeconds(Random::Range(kAttackClipDelayMin, kAttackClipDelayMax));
    if (bakedAnimator) bakedAnimator->Crossfade("Zombie Attack");
}

void ZombieController::InstantlyTurn(const glm::vec3& destination) {
    const glm::vec3 offset = destination - Position();
    if (glm::length(offset) < kTurnDeadZone) return;
    const glm::quat look = Transform::LookRotation(offset);
    // With a 0.02 s frame the factor is 0.4, so a zombie facing 90 degrees away ends 54 degrees
    // off; a single call gets all the way round only when the frame reaches 0.05 s.
    transform().SetRotation(glm::slerp(transform().Rotation(), look, Time::DeltaTime() * kTurnRate));
}

void ZombieController::WakeUp() {
    // Its own sleepers, not the newest manager's: a world change destroys the old manager and its
    // zombies in the same frame, after the new manager has taken the instance.
    if (Asleep() && dormantIn) dormantIn->Wake(*this);
}

void ZombieController::ResetZombie() {
    WakeUp();  // it moves: its place among the sleepers would be stale
    // Home is stored by the wander component, so a zombie without one stays where it is.
    if (agent && wanderingAI) agent->Warp(wanderingAI->originalPos);
    if (wanderingAI) wanderingAI->SetEnabled(true);
    if (bakedAnimator) {
        bakedAnimator->Crossfade("Zombie walk");
    } else {
        Log::Write("Snapshot mesh is null" + gameObject().Name());
    }
    if (agent) {
        // Without a manager the attack speed stays, but the acceleration still comes back down.
        if (const ZombieManager* manager = ZombieManager::instance) agent->speed = manager->moveSpeedNotAttacking;
        agent->acceleration = kResetAcceleration;
    }
}

void ZombieController::SetColor() {
    if (!renderer) return;
    const ZombieManager* manager = ZombieManager::instance;
    if (manager && manager->blackAndWhiteTheme && manager->blackAndWhiteTheme->Value()) {
        // Draws 0 to 5 give white, 6 to 9 black. Each call draws again, so calling this twice
        // under the theme may change a zombie's colour.
        const bool white = Random::Range(0, kThemeDrawRange) < kThemeWhiteBelow;
        if (const UAConsoleController* console = UAConsoleController::instance)
            renderer->SetSharedMaterial(white ? console->whiteMat : console->blackMat);
        return;
    }
    renderer->SetSharedMaterial(originalMat);
}

void ZombieController::SetScale() {
    const ZombieManager* manager = ZombieManager::instance;
    // Without the cell the scale is left alone, whereas the manager's ChangeZombieScale falls back
    // to 1.
    if (!manager || !manager->zombieScale) return;
    transform().SetLocalScale(glm::vec3(manager->zombieScale->Value()));
}

void ZombieController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("bakedAnimator", bakedAnimator);
    check.Require("renderer", renderer);
    check.Require("coll", coll);
    check.Require("agent", agent);
}

}  // namespace korvex
