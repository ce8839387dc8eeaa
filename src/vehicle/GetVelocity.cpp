/*
 * Derives velocity from the change in position between frames and eases its sideways part into the
 * animator. Start records the first position; otherwise the first measurement would be a jump from
 * the origin.
 */
#include "vehicle/GetVelocity.h"

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "vehicle/Animator.h"
#include "vehicle/SteeringMath.h"

namespace korvex {

void GetVelocity::Start() { previous = transform().Position(); }

void GetVelocity::Update() {
    const float frame = Time::DeltaTime();
    // A paused frame measures nothing (and must not divide by zero).
    if (frame <= 0.0f) return;
    const glm::vec3 position = transform().Position();
    const glm::vec3 velocity = (position - previous) / frame;
    previous = position;
    // Turning the velocity into the object's own axes keeps x sideways whichever way it faces.
    const float sideways = transform().InverseTransformDirection(velocity).x;
    if (Animator* animator = anim.Get())
        animator->SetFloat("Xvel",
                           SteeringMath::Lerp(animator->GetFloat("Xvel"), sideways, frame * smoothSpeed));
}

void GetVelocity::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
}

}  // namespace korvex
