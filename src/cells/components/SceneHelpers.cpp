/*
 * Reacts to engine callbacks: contact with a tagged object invokes an event, and activation plays
 * a sound or starts a timed return to the object pool. The onTrigger flag decides which of the two
 * contact callbacks counts, so a component answers to one kind at a time.
 */
#include "cells/components/SceneHelpers.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ObjectPool.h"
#include "platform/ReferenceCheck.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace korvex {

void TriggerEventOnCollision::OnTriggerEnter(Collider& other) {
    if (onTrigger) RaiseIfTagged(other.gameObject());
}

void TriggerEventOnCollision::OnCollisionEnter(const Collision& collision) {
    // A collision can carry a null object, which is tested before it is dereferenced.
    if (!onTrigger && collision.gameObject) RaiseIfTagged(*collision.gameObject);
}

void TriggerEventOnCollision::RaiseIfTagged(const GameObject& other) {
    if (eventToInvoke && other.Tag() == tag) eventToInvoke->Invoke();
}

void PlayOnAwakeIfEnabled::OnEnable() {
    // A missing soundEnabled cell counts as sound off.
    if (audio && soundEnabled && soundEnabled->Value()) audio->Play();
}

void DeactivatePooledObject::OnEnable() { StartSequence(ReturnAfterDelay()); }

Sequence DeactivatePooledObject::ReturnAfterDelay() {
    co_await WaitSeconds(timeToDeactivate);
    Engine::Get().Pool().Return(&gameObject());
}

void TriggerEventOnCollision::RequiredReferences(ReferenceCheck& check) const {
    check.Require("eventToInvoke", eventToInvoke);
}

void PlayOnAwakeIfEnabled::RequiredReferences(ReferenceCheck& check) const {
    check.Require("audio", audio);
    check.Require("soundEnabled", soundEnabled);
}

}  // namespace korvex
