/*
 * Sends money bills toward one target object, either when they touch the trigger or when another
 * caller hands one in, and leaves the flight itself to the bill.
 */
#include "vehicle/MoneyVacuum.h"

#include "cells/ScalarCells.h"
#include "platform/ReferenceCheck.h"
#include "platform/physics/Collider.h"
#include "vehicle/FollowTargetWithEasing.h"

namespace korvex {

void MoneyVacuum::Awake() {
    instance = this;
    transform().SetParent(nullptr, true);
}

void MoneyVacuum::OnDestroy() {
    // A newer vacuum may already hold the slot, so only the current holder empties it.
    if (instance == this) instance = nullptr;
}

void MoneyVacuum::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Money")) return;
    // A missing cell counts as not full, so bills are still attracted.
    bool full = false;
    if (moneyFull) moneyFull->TryGetValue(full);
    if (full) return;
    FollowTargetWithEasing* bill = other.gameObject().GetComponent<FollowTargetWithEasing>();
    if (bill && bill->canPickUp) bill->SetTarget(moneyTarget.Get());
}

void MoneyVacuum::CollectMoney(FollowTargetWithEasing* followTarget) {
    if (followTarget && followTarget->canPickUp) followTarget->SetTarget(moneyTarget.Get());
}

void MoneyVacuum::RequiredReferences(ReferenceCheck& check) const {
    check.Require("moneyTarget", moneyTarget);
    check.Require("moneyFull", moneyFull);
}

}  // namespace korvex
