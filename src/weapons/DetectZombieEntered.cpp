/*
 * Reparents entering objects tagged Zombie or Money to the container, so they move along with it
 * from then on.
 */
#include "weapons/DetectZombieEntered.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/physics/Collider.h"

namespace korvex {

void DetectZombieEntered::OnTriggerEnter(Collider& other) {
    GameObject& object = other.gameObject();
    const bool zombie = object.Tag() == "Zombie";
    const bool money = object.Tag() == "Money";
    if (!zombie && !money) return;
    if (!characterContainer) {
        // Logged once per component, since each further zombie or bill would repeat the same line.
        if (!reportedNoContainer) {
            Log::Write("DetectZombieEntered on \"" + gameObject().Name() + "\" has no character container; nothing moved");
            reportedNoContainer = true;
        }
        return;
    }
    // Passing true keeps the world position, so the object does not jump on changing parent.
    object.transform.SetParent(&characterContainer->transform, true);
}

void DetectZombieEntered::RequiredReferences(ReferenceCheck& check) const {
    check.Require("characterContainer", characterContainer);
}

}  // namespace korvex
