#pragma once
#include <string_view>

#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Sequence.h"

namespace korvex {

class ActivateRagdoll;
class Animator;
class BakedMeshAnimator;
class GameObject;
class NavMeshAgent;
class SmoothFollowTarget;
class WanderingAI;

/// One survivor: waits on a stand, rides the vehicle on its "Survivor Pos" once saved, and wanders
/// the hub for good after the drop-off. Left behind, it falls as a ragdoll.
class SurvivorController : public Component {
public:
    static constexpr float kSpeechSeconds = 4.0f;
    // The clips of its body, by what it is doing.
    static constexpr const char* kWaitClip = "Survivor Wave";
    static constexpr const char* kWalkClip = "Survivor Walk";

    // ---- Authored
    Animator* anim = nullptr;              // float parameter "Velocity"
    BakedMeshAnimator* body = nullptr;     // plays the clips the triggers ask for
    ActivateRagdoll* ragdoll = nullptr;    // the fall to death
    WanderingAI* wanderingAI = nullptr;    // on only in the hub
    NavMeshAgent* agent = nullptr;         // on only in the hub
    SmoothFollowTarget* smoothFollow = nullptr;  // on while riding
    GameObject* speechGameObject = nullptr;      // shown for kSpeechSeconds after the drop-off
    float walkClipSpeed = 1.6f;            // metres per second at which the walk clip plays at its own pace

    // ---- Events
    ScriptableEvent* droppedOffSurvivor = nullptr;

    // ---- Run-time state
    bool beingCarried = false;
    bool inHub = false;

    void Update() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// Jumps onto the vehicle's "Survivor Pos" and rides along under the vehicle.
    void RideVehicle();
    /// Leaves the vehicle for the hub: wanders there from now on. Only while carried.
    void DropOffInHub();
    /// Lives in the hub from the start (placed there by the hub's spawner).
    void PutInHub();
    /// "Jump", "FallToDeath" or "Hop Off"; an unknown trigger is logged.
    void FireTrigger(std::string_view trigger);

private:
    /// The vehicle's current "Survivor Pos": the model is rebuilt on a capacity upgrade, so the
    /// target it had may be gone.
    void KeepFollowingVehicle();
    Sequence HideSpeech();
};

}  // namespace korvex
