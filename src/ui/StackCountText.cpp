/*
 * Refreshes a HUD label from the current vehicle every frame, leaving its text alone while the
 * label or the vehicle is missing.
 */
#include "ui/StackCountText.h"

#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "vehicle/KorvexController.h"

namespace korvex {

std::string StackCountText::Format(int count, int capacity) {
    // A stack of zero capacity is never "FULL": 0 of 0 shows "0/0", while 80 of 80 shows "FULL".
    if (capacity > 0 && count >= capacity) return "FULL";
    return std::to_string(count) + "/" + std::to_string(capacity);
}

void StackCountText::Update() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!text || !vehicle) return;
    text->SetText(Format(vehicle->StackedCashCount(), vehicle->StackCapacity()));
}

void StackCountText::RequiredReferences(ReferenceCheck& check) const {
    check.Require("text", text);
}

}  // namespace korvex
