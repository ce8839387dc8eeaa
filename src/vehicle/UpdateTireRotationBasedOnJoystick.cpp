/*
 * Turns the stick's horizontal share into a local heading for this wheel and eases toward it each
 * frame; without a stick the wheel eases back to straight ahead.
 */
#include "vehicle/UpdateTireRotationBasedOnJoystick.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/Joystick.h"
#include "vehicle/SteeringMath.h"

namespace korvex {

namespace {
constexpr float kMaxWheelAngle = 25.0f;  // degrees either way
constexpr float kHalfDeflection = 0.5f;  // the stick share at which the wheel reaches full lock
constexpr float kEaseRate = 30.0f;       // per second
}  // namespace

void UpdateTireRotationBasedOnJoystick::Awake() {
    // A joystick assigned beforehand is kept.
    if (!joystick) joystick = Joystick::instance;
}

void UpdateTireRotationBasedOnJoystick::Update() {
    const Joystick* stick = joystick ? joystick.Get() : Joystick::instance;
    const float h = stick ? stick->Horizontal() : 0.0f;
    // Lerp clamps its share: h = 0 gives 0.5 and 0 degrees, h = 0.25 gives 12.5, and 0.5 or more
    // gives 25.
    const float angle = SteeringMath::Lerp(-kMaxWheelAngle, kMaxWheelAngle, h + kHalfDeflection);
    const glm::vec3 euler = transform().LocalEulerAngles();
    const glm::quat target = Transform::Euler({euler.x, angle, euler.z});
    // A 1/60 s frame covers half of the remaining turn; from 1/30 s on the share clamps to 1 and
    // the wheel snaps to the target.
    transform().SetLocalRotation(
        SteeringMath::Slerp(transform().LocalRotation(), target, Time::DeltaTime() * kEaseRate));
}

}  // namespace korvex
