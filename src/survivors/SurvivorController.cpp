/*
 * Takes one survivor from the stand to the vehicle and on to the hub, with beingCarried and inHub
 * deciding what Update does. RideVehicle attaches it and starts the follow component; DropOffInHub
 * detaches it and switches on the agent and the wandering. PutInHub reaches the hub state without
 * a ride, so it raises no event and counts for no mission. FireTrigger turns named triggers into
 * body clips or the ragdoll fall.
 */
#include "survivors/SurvivorController.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/navigation/NavMeshAgent.h"
#include "retention/DailyEventsController.h"
#include "vehicle/Animator.h"
#include "vehicle/KorvexController.h"
#include "vehicle/SmoothFollowTarget.h"
#include "zombies/ActivateRagdoll.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/WanderingAI.h"

namespace korvex {

void SurvivorController::Update() {
    if (beingCarried) KeepFollowingVehicle();
    if (!inHub || !agent) return;
    const float speed = glm::length(agent->Velocity());
    if (anim) anim->SetFloat("Velocity", speed);
    // Matches the steps to the ground covered: with the default walkClipSpeed of 1.6, a speed of
    // 0.8 plays the clip at half pace, and anything above 2.4 is held at 1.5.
    if (body) body->SetPlaybackSpeed(std::clamp(speed / walkClipSpeed, 0.0f, 1.5f));
}

void SurvivorController::KeepFollowingVehicle() {
    // A target that is still set is left alone. An empty one is looked up again on each update
    // until the vehicle has a survivorPos to offer.
    if (!smoothFollow || smoothFollow->target) return;
    KorvexController* vehicle = KorvexController::instance;
    if (vehicle && vehicle->survivorPos) smoothFollow->target = &vehicle->survivorPos->gameObject();
}

void SurvivorController::RideVehicle() {
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    transform().SetParent(&vehicle->transform(), true);
    if (smoothFollow) {
        smoothFollow->target = vehicle->survivorPos ? &vehicle->survivorPos->gameObject() : nullptr;
        smoothFollow->SetEnabled(true);
    }
    FireTrigger("Jump");
    beingCarried = true;
}

void SurvivorController::DropOffInHub() {
    // Makes a repeated call harmless: one ride gives one drop-off event and one unit of mission
    // progress.
    if (!beingCarried) return;
    // Detached first, so the ground position and upright rotation set below are not carried along
    // by the vehicle.
    transform().SetParent(nullptr, true);
    // Feet on the ground under where it rode.
    glm::vec3 at = transform().Position();
    at.y = 0.0f;
    transform().SetPosition(at);
    transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Switched on only after the move to the ground, so the agent does not start from the riding
    // height.
    if (agent) agent->SetEnabled(true);
    beingCarried = false;
    FireTrigger("Hop Off");
    inHub = true;
    if (wanderingAI) wanderingAI->SetEnabled(true);
    if (droppedOffSurvivor) droppedOffSurvivor->Invoke();
    if (speechGameObject) {
        speechGameObject->SetActive(true);
        StartSequence(HideSpeech());
    }
    if (DailyEventsController::instance)
        DailyEventsController::instance->IncreaseDailyEventAmountDone(DailyEventType::RescueXSurvivors);
    if (smoothFollow) smoothFollow->SetEnabled(false);
}

void SurvivorController::PutInHub() {
    // Update passes the walking speed to the animation, so this component has to be enabled for a
    // survivor that never rode.
    SetEnabled(true);
    inHub = true;
    if (agent) agent->SetEnabled(true);
    if (wanderingAI) wanderingAI->SetEnabled(true);
    FireTrigger("Hop Off");
}

Sequence SurvivorController::HideSpeech() {
    co_await WaitSeconds(kSpeechSeconds);
    if (speechGameObject) speechGameObject->SetActive(false);
}

void SurvivorController::FireTrigger(std::string_view trigger) {
    if (trigger == "Jump") {
        if (body) body->Crossfade(kWaitClip);
    } else if (trigger == "Hop Off") {
        if (body) body->Crossfade(kWalkClip);
    } else if (trigger == "FallToDeath") {
        if (ragdoll) {
            ragdoll->Activate();
            ragdoll->WaitAndApplyForce();
        }
    } else {
        Log::Write("SurvivorController: no trigger \"" + std::string(trigger) + "\"");
    }
}

void SurvivorController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
    check.Require("body", body);
    check.Require("ragdoll", ragdoll);
    check.Require("wanderingAI", wanderingAI);
    check.Require("agent", agent);
    check.Require("smoothFollow", smoothFollow);
    check.Require("speechGameObject", speechGameObject);
    check.Require("droppedOffSurvivor", droppedOffSurvivor);
}

}  // namespace korvex
