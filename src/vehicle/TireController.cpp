#include "vehicle/TireController.h"

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "vehicle/SteeringMath.h"

namespace korvex {

namespace {
constexpr float kMaxWheelAngle = 30.0f;       // degrees either way
constexpr float kSteeringAtFullLock = 90.0f;  // degrees of steering angle that give full lock
}  // namespace

float TireController::FrontWheelAngle(float steeringAngle) {
    const float share = SteeringMath::InverseLerp(-kSteeringAtFullLock, kSteeringAtFullLock, -steeringAngle);
    return SteeringMath::Lerp(-kMaxWheelAngle, kMaxWheelAngle, share);
}

void TireController::Update() {
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    if (!driving) return;
    const float heading = FrontWheelAngle(driving->steeringAngle);
    const float maxTurn = turningRate * Time::DeltaTime();
    for (const Ref<GameObject>& container : frontTireContainers) {
        GameObject* tire = container.Get();
        if (!tire) continue;
        const glm::vec3 euler = tire->transform.LocalEulerAngles();
        const glm::quat target = Transform::Euler({euler.x, heading, euler.z});
        tire->transform.SetLocalRotation(
            SteeringMath::RotateTowards(tire->transform.LocalRotation(), target, maxTurn));
    }
    // Once a frame by the speed itself, not scaled by frame time: a visual cue, not a simulation.
    for (const Ref<GameObject>& wheel : actualWheels)
        if (GameObject* spinning = wheel.Get())
            spinning->transform.Rotate({driving->forwardVelocity, 0.0f, 0.0f});
}

void TireController::RequiredReferences(ReferenceCheck& check) const {
    check.RequireEach("actualWheels", actualWheels);
}

}  // namespace korvex
