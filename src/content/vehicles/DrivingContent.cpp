/*
 * Attaches the driving, shaking and wheel-turning components to a vehicle and fills their fields
 * from DrivingTuning, the caller's objects and the shared cells. Each function returns the
 * component it added, so the caller can go on setting fields. The three functions do not depend on
 * each other. Only the shake comes with a listener, which turns changes of one bool cell into
 * calls on the component.
 */
#include "content/vehicles/DrivingContent.h"

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/vehicles/DrivingTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/physics/Rigidbody.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "vehicle/ShakeVehicleController.h"
#include "vehicle/TireController.h"

namespace korvex {

PlayerTopDownDrivingController* AddDrivingController(GameObject& vehicle, Rigidbody& body) {
    auto* driving = vehicle.AddComponent<PlayerTopDownDrivingController>();
    // Copies the pointer held by the static at this moment. A joystick created afterwards does not
    // reach the field by itself.
    driving->joystick = Joystick::instance;
    driving->rb = &body;
    driving->accelerationSpeed = DrivingTuning::kAccelerationSpeed;
    driving->smoothRotationSpeed = DrivingTuning::kSmoothRotationSpeed;
    driving->rotationAccelerationSpeed = DrivingTuning::kRotationAccelerationSpeed;
    return driving;
}

ShakeVehicleController* AddBodyShake(GameObject& vehicle, Transform& body, GameCells& cells) {
    // The listener registers in OnEnable: its cell must be bound before it wakes.
    BuildScope build;
    auto* shake = vehicle.AddComponent<ShakeVehicleController>();
    shake->shakeTarget = &body.gameObject();
    shake->shakeDuration = DrivingTuning::kShakeCycleSeconds;
    shake->shakeStrength = DrivingTuning::kShakeStrength;
    shake->shakeVibrato = DrivingTuning::kShakeVibrato;
    shake->shakeRandomness = DrivingTuning::kShakeRandomness;
    shake->hittingToughZombie = &cells.hittingToughZombie;
    shake->outOfFuel = &cells.outOfFuel;

    auto* listener = vehicle.AddComponent<BoolScriptableDataListener>();
    listener->m_data = &cells.hittingToughZombie;
    // The two bindings form a pair: without the second, nothing here would end a shake that the
    // first one started.
    listener->OnTrue.Add(shake, &ShakeVehicleController::StartShaking);
    listener->OnFalse.Add(shake, &ShakeVehicleController::StopShaking);
    return shake;
}

TireController* AddTireController(GameObject& model, const std::vector<GameObject*>& frontContainers,
                                  const std::vector<GameObject*>& wheels) {
    auto* tires = model.AddComponent<TireController>();
    tires->turningRate = DrivingTuning::kFrontWheelTurningRate;
    // An empty list is fine: its loop adds nothing, which suits a model without wheels.
    for (GameObject* container : frontContainers) tires->frontTireContainers.emplace_back(container);
    for (GameObject* wheel : wheels) tires->actualWheels.emplace_back(wheel);
    return tires;
}

}  // namespace korvex
