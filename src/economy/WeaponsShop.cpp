/*
 * Filters trigger entries by player tag, vehicle and cash stack, in that order, before it raises a
 * panel event and parks the vehicle.
 */
#include "economy/WeaponsShop.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void WeaponsShop::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    // Returning here leaves movement enabled, so the player can still drive off to bank the cash.
    if (vehicle->StackedCashCount() > 0) {
        if (stashCashFirst) stashCashFirst->Invoke();
        return;
    }
    const bool fake = fakeUIEnabled && fakeUIEnabled->Value();
    if (ScriptableEvent* open = fake ? openFakePanelEvent : openPanelEvent) open->Invoke();
    vehicle->DisableMovement();
    if (moveToUpgradePos && upgradePlayerPos) vehicle->MoveToPosUI(*upgradePlayerPos);
}

}  // namespace korvex
