#include "vehicle/PlayerTopDownDrivingController.h"

#include <glm/glm.hpp>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/Animator.h"
#include "vehicle/SteeringMath.h"

namespace korvex {

namespace {
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// "All the way": more than any turn can need, so the target is the stick direction itself.
constexpr float kMaxTargetTurnRadians = 180.0f;
constexpr float kFullCircle = 360.0f;
constexpr float kMinFacingLengthSquared = 1e-12f;
}  // namespace

void PlayerTopDownDrivingController::Awake() { instance = this; }

void PlayerTopDownDrivingController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayerTopDownDrivingController::SetCanWalk() { canWalk = true; }

void PlayerTopDownDrivingController::SetCantWalk() {
    canWalk = false;
    if (Animator* driver = playerAnimator.Get()) driver->SetFloat("Velocity", 0.0f);
    if (Rigidbody* body = rb.Get()) {
        const glm::vec3 velocity = body->Velocity();
        body->SetVelocity({0.0f, velocity.y, 0.0f});
        forwardVelocity = glm::length(body->Velocity());
    } else {
        forwardVelocity = 0.0f;
    }
    steeringAngle = 0.0f;
}

void PlayerTopDownDrivingController::SetFloatAnim(float value) {
    const float rounded = SteeringMath::RoundToTenth(value);
    if (Animator* driver = playerAnimator.Get()) driver->SetFloat("Velocity", rounded);
    if (Animator* vehicle = vehicleAnimator.Get()) vehicle->SetFloat("Velocity", rounded);
}

void PlayerTopDownDrivingController::FixedUpdate() {
    if (!canWalk) return;
    // A scene that made its joystick after the vehicle still steers with it.
    const Joystick* stick = joystick ? joystick.Get() : Joystick::instance;
    const float h = stick ? stick->Horizontal() : 0.0f;
    const float v = stick ? stick->Vertical() : 0.0f;
    const float magnitude = glm::length(glm::vec2(h, v));
    Rigidbody* body = rb.Get();
    if (magnitude != 0.0f) {
        const float step = Time::FixedDeltaTime();
        currentSpeed = SteeringMath::Lerp(currentSpeed, targetSpeed, step * accelerationSpeed);
        const glm::vec3 facing = transform().Forward();
        if (body) {
            const glm::vec3 velocity = body->Velocity();
            body->SetVelocity(
                {facing.x * magnitude * currentSpeed, velocity.y, facing.z * magnitude * currentSpeed});
        }
        steeringAngle = SteeringMath::SignedAngle(glm::vec3(h, 0.0f, v), facing, kUp);
        RotateInDirection(h, v, step);
    }
    forwardVelocity = body ? glm::length(body->Velocity()) : 0.0f;
    SetFloatAnim(forwardVelocity);
}

void PlayerTopDownDrivingController::RotateInDirection(float horizontal, float vertical, float step) {
    currentSmoothRotationSpeed =
        SteeringMath::Lerp(currentSmoothRotationSpeed, smoothRotationSpeed, step * rotationAccelerationSpeed);
    const glm::vec3 facing = transform().Forward();
    const glm::vec3 toward = SteeringMath::RotateTowards(facing, TurnAim(facing, horizontal, vertical),
                                                         kMaxTargetTurnRadians, 0.0f);
    const float t = glm::clamp(step * currentSmoothRotationSpeed, 0.0f, 1.0f);
    const glm::vec3 newFacing = facing + (toward - facing) * t;
    // A facing that passes exactly through zero has no direction: keep the current one this step.
    if (glm::dot(newFacing, newFacing) < kMinFacingLengthSquared) return;
    const glm::quat current = transform().Rotation();
    const glm::quat next = Transform::LookRotation(newFacing, kUp);
    const TurningDirection turn = GetRotateDirection(current, next);
    transform().SetRotation(next);
    const bool reversed =
        (turn == TurningDirection::Clockwise && lastTurningDirection == TurningDirection::CounterClockwise) ||
        (turn == TurningDirection::CounterClockwise && lastTurningDirection == TurningDirection::Clockwise);
    if (reversed) currentSmoothRotationSpeed = 0.0f;
    lastTurningDirection = turn;
}

glm::vec3 PlayerTopDownDrivingController::TurnAim(const glm::vec3& facing, float horizontal, float vertical) {
    const glm::vec3 stick(horizontal, 0.0f, vertical);
    if (glm::dot(stick, facing) >= 0.0f) return stick;
    // Blending the facing toward a direction behind it shortens the facing more than it turns it, so
    // a stick held nearly straight back would turn the vehicle ever more slowly: aim at the side of
    // the facing the stick is on, which turns at the full rate until the stick comes in front.
    const glm::vec3 side = glm::cross(kUp, facing);
    return glm::dot(side, stick) >= 0.0f ? side : -side;
}

PlayerTopDownDrivingController::TurningDirection PlayerTopDownDrivingController::GetRotateDirection(
    const glm::quat& from, const glm::quat& to) {
    const float a = SteeringMath::Heading(from);
    const float b = SteeringMath::Heading(to);
    const float clockwise = a <= b ? b - a : kFullCircle - a + b;
    const float counterClockwise = a <= b ? a + (kFullCircle - b) : a - b;
    return clockwise > counterClockwise ? TurningDirection::CounterClockwise : TurningDirection::Clockwise;
}

void PlayerTopDownDrivingController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("rb", rb);
}

}  // namespace korvex
