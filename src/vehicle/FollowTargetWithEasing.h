#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class Animator;
class ScriptableEvent;
class TrailRenderer;

/// A collectable bill lying in the level. After `delayToStartFollowing` it can be picked up: the money
/// attractor's sphere or the vehicle's collect radius claims it, and it flies, faster and faster, to its
/// target; on arrival it raises `eventToRaiseOnArrive` once (the scene ties it to `AddCashToStack`)
/// and goes back to the pool. Bills freeze while the stack flashes full or the player is dead.
/// A pooled bill starts afresh each time it comes out of the pool.
class FollowTargetWithEasing : public Component {
public:
    // Authored tuning
    bool raiseEventOnArrive = true;
    float distanceToArrive = 0.5f;  // metres
    /// Approach rate, per second (share of the remaining way per second); grows while flying.
    float smoothSpeed = 2.0f;
    bool despawnOnArrive = true;
    /// Return the parent object to the pool instead of this one.
    bool despawnParentInsteadOfThis = false;
    float delayToStartFollowing = 0.5f;  // seconds after appearing before it can be picked up
    Ref<TrailRenderer> trail;
    /// Template path of the effect left on arrival; empty for none.
    std::string particlesOnDespawn;
    /// The bill's idle animation.
    Ref<Animator> anim;
    float distCheckTimestep = 0.03f;  // seconds between distance checks

    // Events
    ScriptableEvent* eventToRaiseOnArrive = nullptr;
    /// The console's switch: while on, a piece that may be picked up flies to the vehicle however
    /// far it lies.
    BoolScriptableData* collectAutomatically = nullptr;

    // Run-time state
    Ref<GameObject> target;
    bool eventAlreadyInvoked = false;
    bool isFollowing = false;
    /// The authored `smoothSpeed`, kept for reuse.
    float maxSpeed = 0.0f;
    bool canPickUp = false;
    /// The distance check has claimed the bill.
    bool beingPicked = false;
    float distCheckTimer = 0.0f;  // seconds since the last distance check

    /// Seconds the arrival effect lives before it goes back to the pool.
    static constexpr float kDespawnEffectSeconds = 2.0f;

    /// Flies to `newTarget` from now on (idle animation off, trail on).
    void SetTarget(GameObject* newTarget);
    /// Claims the bill when it lies within the vehicle's collect radius of the money attractor.
    void CheckPickUp();
    /// Leaves the arrival effect and returns the bill (or its parent) to the pool, reset.
    void Despawn();

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Sequence EnablePickUpAfterDelay();
    void ResetFlight();
};

}  // namespace korvex
