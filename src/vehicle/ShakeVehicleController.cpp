/*
 * Runs one endless position shake on the body, held in a single tween handle that starting
 * replaces and stopping clears, and picks the state from the cell whenever the component is
 * enabled.
 */
#include "vehicle/ShakeVehicleController.h"

#include "cells/ScalarCells.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"

namespace korvex {

void ShakeVehicleController::OnEnable() {
    bool tough = false;
    if (hittingToughZombie) hittingToughZombie->TryGetValue(tough);
    if (tough)
        StartShaking();
    else
        StopShaking();
}

Transform& ShakeVehicleController::ShakenTransform() {
    GameObject* target = shakeTarget.Get();
    return target ? target->transform : transform();
}

void ShakeVehicleController::StartShaking() {
    // The new shake takes the current position as its centre, so the old one is rewound first;
    // otherwise its offset would build up.
    shakeTween.Rewind();
    shakeTween.Kill();
    shakeTween =
        DoShakePosition(ShakenTransform(), shakeDuration, shakeStrength, shakeVibrato, shakeRandomness)
            .SetLoops(-1, LoopType::Restart);
}

void ShakeVehicleController::StopShaking() {
    shakeTween.Complete();
    shakeTween.Kill();
    shakeTween = TweenHandle();
}

void ShakeVehicleController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("shakeTarget", shakeTarget);
    check.Require("hittingToughZombie", hittingToughZombie);
    check.Require("outOfFuel", outOfFuel);
}

}  // namespace korvex
