/*
 * Moves a bill from lying in the level to its target and back to the pool. Enabling starts a delay
 * that ends by setting canPickUp; from then on each Update first looks for a claim, then eases the
 * bill towards its target and, close enough, raises the arrival event. The flight state lives in a
 * few flags that ResetFlight clears together, both when the bill despawns and when it is disabled,
 * so the next use starts from the same values.
 */
#include "vehicle/FollowTargetWithEasing.h"

#include <glm/glm.hpp>

#include "cells/ScriptableEvent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/Time.h"
#include "platform/render/TrailRenderer.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "vehicle/MoneyVacuum.h"

namespace korvex {

void FollowTargetWithEasing::OnEnable() {
    target = nullptr;
    // Flying raises smoothSpeed, so the starting rate is kept in maxSpeed, which is no upper
    // limit. This relies on ResetFlight having put the rate back before the next enable; otherwise
    // each reuse would start faster.
    maxSpeed = smoothSpeed;
    // A bill that flew before left its idle animation off; out of the pool it lies idle again.
    if (Animator* idle = anim.Get()) idle->SetEnabled(true);
    StartSequence(EnablePickUpAfterDelay());
}

void FollowTargetWithEasing::OnDisable() {
    // Taken out of play some other way than Despawn (a level change, a pooled return): the next
    // use must not inherit a half-finished flight.
    ResetFlight();
}

Sequence FollowTargetWithEasing::EnablePickUpAfterDelay() {
    co_await WaitSeconds(delayToStartFollowing);
    canPickUp = true;
}

void FollowTargetWithEasing::Update() {
    // A target set from outside during the delay is kept, but the bill does not move until
    // canPickUp is set.
    if (!canPickUp) return;
    if (const KorvexController* vehicle = KorvexController::instance;
        vehicle && (vehicle->cashFlashingRed || vehicle->playerDead))
        return;
    CheckPickUp();
    GameObject* destination = target.Get();
    if (!destination || !isFollowing) return;
    const float frame = Time::DeltaTime();
    // The rate grows by one per second of flight. From 2.0 with a 0.02 s frame it becomes 2.02, so
    // the bill covers 0.0404 of the remaining way, about 0.4 m of 10 m. The clamp below keeps a
    // long frame from overshooting the goal.
    smoothSpeed += frame;
    const glm::vec3 goal = destination->transform.Position();
    transform().SetPosition(
        glm::mix(transform().Position(), goal, glm::clamp(frame * smoothSpeed, 0.0f, 1.0f)));
    if (raiseEventOnArrive && !eventAlreadyInvoked &&
        glm::distance(transform().Position(), goal) < distanceToArrive) {
        // Set before the event is raised, and what keeps a bill with despawnOnArrive off from
        // raising it again every frame it rests at the target.
        eventAlreadyInvoked = true;
        if (eventToRaiseOnArrive) eventToRaiseOnArrive->Invoke();
        if (despawnOnArrive) Despawn();
    }
}

void FollowTargetWithEasing::CheckPickUp() {
    if (!beingPicked) {
        distCheckTimer += Time::DeltaTime();
        if (distCheckTimer > distCheckTimestep) {
            distCheckTimer = 0.0f;
            const MoneyVacuum* vacuum = MoneyVacuum::instance;
            const KorvexController* vehicle = KorvexController::instance;
            const bool automatic = collectAutomatically && collectAutomatically->Value();
            if (vacuum && vehicle &&
                (automatic || glm::distance(transform().Position(), vacuum->transform().Position()) <
                                  vehicle->currentCollectRadius)) {
                beingPicked = true;
                SetTarget(vacuum->moneyTarget.Get());
            }
        }
    }
    // A target that was empty or has since been destroyed releases the claim, so the distance
    // checks resume and can claim the bill again.
    if (beingPicked && !target) beingPicked = false;
}

void FollowTargetWithEasing::SetTarget(GameObject* newTarget) {
    if (Animator* idle = anim.Get()) idle->SetEnabled(false);
    target = newTarget;
    isFollowing = true;
    if (TrailRenderer* ribbon = trail.Get()) ribbon->SetEnabled(true);
}

void FollowTargetWithEasing::ResetFlight() {
    beingPicked = false;
    smoothSpeed = maxSpeed;
    if (TrailRenderer* ribbon = trail.Get()) ribbon->SetEnabled(false);
    isFollowing = false;
    eventAlreadyInvoked = false;
    canPickUp = false;
    target = nullptr;
}

void FollowTargetWithEasing::Despawn() {
    // Resetting leaves the position alone, so the effect below still appears where the bill
    // arrived.
    ResetFlight();
    ObjectPool& pool = Engine::Get().Pool();
    if (!particlesOnDespawn.empty()) {
        if (GameObject* effect = pool.Take(particlesOnDespawn, transform().Position()))
            pool.Return(effect, kDespawnEffectSeconds);
    }
    GameObject* leaving = &gameObject();
    if (despawnParentInsteadOfThis) {
        // The parent goes back as a whole when the bill is only a part of it; without a parent the
        // bill itself is returned, so it never stays behind in the level.
        if (Transform* parent = transform().Parent())
            leaving = &parent->gameObject();
        else
            Log::Write("FollowTargetWithEasing '" + gameObject().Name() +
                       "': despawnParentInsteadOfThis is set but the bill has no parent; returning the bill");
    }
    pool.Return(leaving);
}

}  // namespace korvex
