/*
 * Each frame closes a share of the gap that is left, so the object moves fast when far away and
 * slows as it nears; with no live target it stays put.
 */
#include "vehicle/SmoothFollowTarget.h"

#include <glm/glm.hpp>

#include "platform/Time.h"
#include "vehicle/SteeringMath.h"

namespace korvex {

void SmoothFollowTarget::RemoveTarget() { target = nullptr; }

void SmoothFollowTarget::Update() {
    GameObject* followed = target.Get();
    if (!followed) return;
    // At 5 per second a 0.02 s frame gives t = 0.1; the clamp stops a long frame from
    // overshooting.
    const float t = glm::clamp(Time::DeltaTime() * smoothSpeed, 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().Position(), followed->transform.Position(), t));
    if (followRotation)
        transform().SetRotation(
            SteeringMath::Slerp(transform().Rotation(), followed->transform.Rotation(), t));
}

void SmoothFollowTarget::OnDisable() { eventOnDisable.Raise(); }

}  // namespace korvex
