/*
 * Passes a component's switches, sequences and default frame callbacks on to the engine singleton,
 * which decides what gets called.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Sequence.h"

namespace korvex {

Component::Component() = default;

Component::~Component() = default;

Transform& Component::transform() const { return owner->transform; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before Awake only the flag is stored; WakeComponent reads it later, so a component disabled
    // early gets Awake but no OnEnable.
    if (!awoken || destroyRequested) return;
    if (enabled && owner->ActiveInHierarchy())
        Engine::Get().WakeComponent(this);
    else if (!enabled && callbacksLive) {
        Engine::Get().SetLive(this, false);
        OnDisable();
    }
}

void Component::SetAsleep(bool value) {
    if (asleep == value) return;
    asleep = value;
    Engine::Get().RefreshListing(this);
}

// An override must not call this base version: that would report its class as having no
// FixedUpdate of its own.
void Component::FixedUpdate() { Engine::Get().SkipCall(this, FrameCall::FixedUpdate); }

void Component::Update() { Engine::Get().SkipCall(this, FrameCall::Update); }

void Component::LateUpdate() { Engine::Get().SkipCall(this, FrameCall::LateUpdate); }

SequenceHandle Component::StartSequence(Sequence sequence) {
    return Engine::Get().Sequences().Start(this, std::move(sequence));
}

void Component::StopAllSequences() { Engine::Get().Sequences().StopAllOf(this); }

}  // namespace korvex
