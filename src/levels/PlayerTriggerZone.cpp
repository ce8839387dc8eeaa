/*
 * Filters trigger contacts by the other collider's tag and raises the matching action list,
 * keeping no state between entry and exit.
 */
#include "levels/PlayerTriggerZone.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/physics/Collider.h"

namespace korvex {

void PlayerTriggerZone::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(tag)) onEnter.Raise();
}

void PlayerTriggerZone::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag(tag)) onExit.Raise();
}

void PlayerTriggerZone::RequiredReferences(ReferenceCheck& check) const {
    // Only onEnter is demanded, so a zone may leave onExit empty.
    check.RequireCalls("onEnter", onEnter);
}

}  // namespace korvex
