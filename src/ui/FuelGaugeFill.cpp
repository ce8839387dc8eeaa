#include "ui/FuelGaugeFill.h"

#include "platform/ui/FillImage.h"
#include "vehicle/KorvexController.h"

namespace korvex {

void FuelGaugeFill::Update() {
    if (fill && KorvexController::instance) fill->SetFillAmount(KorvexController::instance->gasFillAmount);
}

}  // namespace korvex
