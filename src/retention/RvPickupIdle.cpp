/*
 * Sets the model at a sine offset from the rest position recorded in Awake, rather than adding to
 * its current position, so the bob cannot drift over time.
 */
#include "retention/RvPickupIdle.h"

#include <cmath>

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"

namespace korvex {

void RvPickupIdle::Awake() {
    if (model) restPosition = model->LocalPosition();
}

void RvPickupIdle::OnEnable() {
    if (anim) anim->SetEnabled(true);
    phase = 0.0f;
    if (model) model->SetLocalPosition(restPosition);
}

void RvPickupIdle::Update() {
    if (!model || (anim && !anim->Enabled())) return;
    const float dt = Time::DeltaTime();
    // Wrapping at a full turn leaves the sine unchanged and keeps the phase small, where a float
    // is still precise.
    phase = std::fmod(phase + bobSpeed * dt, 6.2831853f);
    model->SetLocalPosition(restPosition + glm::vec3(0.0f, bobHeight * std::sin(phase), 0.0f));
    model->Rotate({0.0f, spinSpeed * dt, 0.0f});
}

void RvPickupIdle::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
    check.Require("model", model);
}

}  // namespace korvex
