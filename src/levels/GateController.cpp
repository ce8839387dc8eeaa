/*
 * Turns the player's entry into and exit from the trigger volume into two animator bools. The side
 * is picked once, on entry, by comparing z positions; nothing here moves the gate itself.
 */
#include "levels/GateController.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/physics/Collider.h"
#include "vehicle/Animator.h"

namespace korvex {

void GateController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !anim) return;
    const float vehicleZ = other.transform().Position().z;
    const float gateZ = transform().Position().z;
    // Both comparisons are strict, so an entry at exactly the gate's z sets neither bool.
    if (vehicleZ > gateZ) anim->SetBool(kOpenInwards, true);
    if (vehicleZ < gateZ) anim->SetBool(kOpenOutwards, true);
}

void GateController::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !anim) return;
    anim->SetBool(kOpenInwards, false);
    anim->SetBool(kOpenOutwards, false);
}

void GateController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("anim", anim);
}

}  // namespace korvex
