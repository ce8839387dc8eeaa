/*
 * Chases a target's pose by writing velocities to the rigid body in the fixed step rather than
 * moving the transform, and does nothing while the body or the target is missing.
 */
#include "vehicle/PhysicsFollower.h"

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace korvex {

namespace {
// The strengths are tuned per 1/90 s: the exponent keeps the follow rate the same at any step.
constexpr float kStrengthStepsPerSecond = 90.0f;
constexpr float kHalfTurnDegrees = 180.0f;
constexpr float kFullTurnDegrees = 360.0f;
}  // namespace

void PhysicsFollower::Awake() {
    rb = gameObject().GetComponent<Rigidbody>();
    Rigidbody* body = rb.Get();
    if (!body) {
        Log::Write("PhysicsFollower '" + gameObject().Name() +
                   "': no Rigidbody on the object; add one to follow");
        return;
    }
    body->SetUseGravity(false);
    // At 30 radians per second a 0.02 s step turns at most 0.6 radians, about 34 degrees, so a
    // larger rotation error takes several steps.
    body->SetMaxAngularVelocity(kMaxAngularVelocity);
}

void PhysicsFollower::FixedUpdate() {
    Rigidbody* body = rb.Get();
    GameObject* followed = target.Get();
    if (!body || !followed) return;
    const float step = Time::FixedDeltaTime();
    const float exponent = step * kStrengthStepsPerSecond;

    const glm::vec3 error = followed->transform.Position() - transform().Position();
    // The gap divided by the step is the speed that closes it in one step: 0.2 m over 0.02 s gives
    // 10 m/s, before the strength factor.
    body->SetVelocity(error / step * std::pow(positionStrength, exponent));

    const glm::quat q = glm::normalize(followed->transform.Rotation() * glm::inverse(transform().Rotation()));
    float angle = glm::degrees(glm::angle(q));
    // Takes the short way round: 270 degrees becomes -90 about the same axis.
    if (angle > kHalfTurnDegrees) angle -= kFullTurnDegrees;
    if (angle == 0.0f) return;
    const glm::vec3 axis = glm::axis(q);
    body->SetAngularVelocity(axis * (angle / step) * glm::radians(1.0f) *
                             std::pow(rotationStrength, exponent));
}

void PhysicsFollower::RequiredReferences(ReferenceCheck& check) const {
    check.Require("target", target);
}

}  // namespace korvex
