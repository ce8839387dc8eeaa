/*
 * Copies the vehicle controller's gasFillAmount into the fill image on every update; while there
 * is no vehicle, the bar keeps its last fill.
 */
#include "ui/FuelGaugeFill.h"

#include "platform/ReferenceCheck.h"
#include "platform/ui/FillImage.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void FuelGaugeFill::Update() {
    if (fill && KorvexController::instance) fill->SetFillAmount(KorvexController::instance->gasFillAmount);
}

void FuelGaugeFill::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fill", fill);
}

}  // namespace korvex
