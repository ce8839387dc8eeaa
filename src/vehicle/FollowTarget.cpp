/*
 * Copies the target's position onto this object in each Update; without a live target the object
 * stays put.
 */
#include "vehicle/FollowTarget.h"

#include "platform/ReferenceCheck.h"

namespace korvex {

void FollowTarget::Update() {
    if (GameObject* followed = target.Get()) transform().SetPosition(followed->transform.Position());
}

void FollowTarget::RequiredReferences(ReferenceCheck& check) const {
    check.Require("target", target);
}

}  // namespace korvex
