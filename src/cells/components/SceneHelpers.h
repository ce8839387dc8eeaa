#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class AudioSource;

/// Raises `eventToInvoke` when an object tagged exactly `tag` enters this trigger (with
/// `onTrigger`) or begins a solid collision with it (without).
class TriggerEventOnCollision : public Component {
public:
    bool onTrigger = true;
    ScriptableEvent* eventToInvoke = nullptr;
    std::string tag;

    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void RaiseIfTagged(const GameObject& other);
};

/// Plays `audio` each time it becomes active, if sound is switched on.
class PlayOnAwakeIfEnabled : public Component {
public:
    AudioSource* audio = nullptr;
    BoolScriptableData* soundEnabled = nullptr;

    void OnEnable() override;
    void RequiredReferences(ReferenceCheck& check) const override;
};

/// Sends its pooled object back to the pool `timeToDeactivate` seconds after each activation.
class DeactivatePooledObject : public Component {
public:
    float timeToDeactivate = 1.0f;  // seconds of game time

    void OnEnable() override;

private:
    Sequence ReturnAfterDelay();
};

}  // namespace korvex
