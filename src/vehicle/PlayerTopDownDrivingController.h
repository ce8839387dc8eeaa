#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class Animator;
class Joystick;
class Rigidbody;

/// Drives the vehicle under the joystick, in the physics step: the speed ramps toward `targetSpeed`
/// (set every frame by the vehicle controller), the body moves along its facing scaled by the stick's
/// deflection, and the facing turns smoothly toward the stick direction. With the stick at rest
/// nothing is written and the body coasts. One per scene, on the vehicle's root.
class PlayerTopDownDrivingController : public Component {
public:
    enum class TurningDirection { Clockwise = 0, CounterClockwise = 1, Straight = 2 };

    static inline PlayerTopDownDrivingController* instance = nullptr;

    // Authored tuning
    /// The stick; when empty, the scene's Joystick::instance.
    Ref<Joystick> joystick;
    /// Per second: ramp rate of `currentSpeed` toward `targetSpeed` (factor step x rate, clamped 0..1).
    float accelerationSpeed = 0.0f;
    /// Turning rate that `currentSmoothRotationSpeed` ramps toward; per second, as a share of the turn.
    float smoothRotationSpeed = 0.1f;
    /// Per second: ramp rate of `currentSmoothRotationSpeed`.
    float rotationAccelerationSpeed = 0.0f;
    Ref<Rigidbody> rb;
    /// Driver figure; optional.
    Ref<Animator> playerAnimator;
    /// Vehicle body; optional, replaced by the vehicle controller with each model.
    Ref<Animator> vehicleAnimator;

    // Run-time state
    /// Metres per second the vehicle ramps toward; written every frame by the vehicle controller.
    float targetSpeed = 0.0f;
    float currentSpeed = 0.0f;
    float currentSmoothRotationSpeed = 0.0f;
    bool canWalk = true;
    /// Degrees, signed, from the stick direction to the facing about world up (for the wheel visuals).
    float steeringAngle = 0.0f;
    /// Metres per second: the body's speed, for the wheel visuals.
    float forwardVelocity = 0.0f;
    TurningDirection lastTurningDirection = TurningDirection::Straight;

    void SetCanWalk();
    /// Stops: driver parameter 0, horizontal velocity zero (a falling body keeps falling).
    void SetCantWalk();
    /// Writes "Velocity" on each animator present, rounded to one decimal (halves to even).
    void SetFloatAnim(float value);
    /// Classifies the turn between two rotations by their headings; ties go clockwise.
    static TurningDirection GetRotateDirection(const glm::quat& from, const glm::quat& to);
    /// Where the facing turns toward this step: the stick direction when it is ahead (within 90
    /// degrees), else the facing's horizontal side the stick is on, so a stick behind turns at full rate.
    static glm::vec3 TurnAim(const glm::vec3& facing, float horizontal, float vertical);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void RotateInDirection(float horizontal, float vertical, float step);
};

}  // namespace korvex
