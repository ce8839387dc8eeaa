/*
 * Turns stick input into walking in the fixed step: it turns the object first, then drives the
 * body along the new facing and passes the resulting speed to the animator.
 */
#include "vehicle/PlayerTopDownController.h"

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Transform.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Animator.h"

namespace korvex {

namespace {
constexpr float kMinFacingLengthSquared = 1e-12f;
}  // namespace

void PlayerTopDownController::Start() { animator = gameObject().GetComponentInChildren<Animator>(); }

void PlayerTopDownController::SetVelocityParameter(float value) {
    if (Animator* walk = animator.Get()) walk->SetFloat(Velocity, value);
}

void PlayerTopDownController::SetCanWalk() { canWalk = true; }

// FixedUpdate returns early from here on, so the animator and the body must be brought to rest
// now; keeping the vertical speed lets a fall go on.
void PlayerTopDownController::SetCantWalk() {
    canWalk = false;
    SetVelocityParameter(0.0f);
    if (Rigidbody* body = rb.Get()) body->SetVelocity({0.0f, body->Velocity().y, 0.0f});
}

void PlayerTopDownController::FixedUpdate() {
    if (!canWalk) return;
    Rigidbody* body = rb.Get();
    if (body) body->SetVelocity(glm::vec3(0.0f));
    SetVelocityParameter(0.0f);

    const Joystick* stick = joystick ? joystick.Get() : Joystick::instance;
    const glm::vec3 input = stick ? glm::vec3(stick->Horizontal(), 0.0f, stick->Vertical()) : glm::vec3(0.0f);
    const glm::vec3 facing = transform().Forward();
    // With a share of 0.1, facing (0, 0, 1) and stick (1, 0, 0) blend to (0.1, 0, 0.9), a turn of
    // about 6 degrees. A resting stick only shortens the vector, so the heading holds.
    const glm::vec3 newFacing = facing + (input - facing) * glm::clamp(smoothRotationSpeed, 0.0f, 1.0f);
    // A share of 0.5 with the stick fully opposite the facing gives zero, which has no direction;
    // the old rotation then stays.
    if (glm::dot(newFacing, newFacing) >= kMinFacingLengthSquared)
        transform().SetRotation(Transform::LookRotation(newFacing));

    const float deflection = glm::length(glm::vec2(input.x, input.z));
    glm::vec3 velocity = transform().Forward() * (deflection * speed);
    velocity.y = 0.0f;  // the vertical speed was just zeroed
    if (body) {
        body->SetVelocity(velocity);
        SetVelocityParameter(glm::length(body->Velocity()));
    } else {
        SetVelocityParameter(glm::length(velocity));
    }
}

void PlayerTopDownController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("rb", rb);
}

}  // namespace korvex
