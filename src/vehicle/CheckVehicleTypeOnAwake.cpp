/*
 * Raises the equipped type's action list first and then hands over that type's prices, so the
 * button's key name is switched before its prices arrive.
 */
#include "vehicle/CheckVehicleTypeOnAwake.h"

namespace korvex {

// Runs on every enabling, so a vehicle changed while the button was hidden is picked up when it
// shows again.
void CheckVehicleTypeOnAwake::OnEnable() { Check(); }

void CheckVehicleTypeOnAwake::Check() {
    if (KorvexController::instance) CheckEquipped(KorvexController::instance->currentVehicleType);
}

void CheckVehicleTypeOnAwake::CheckEquipped(KorvexController::VehicleType type) {
    switch (type) {
        case KorvexController::VehicleType::Flying:
            eventOnAwakeIfFlying.Raise();
            upgradeButton.Raise(pricesFlying);
            break;
        case KorvexController::VehicleType::Motorbike:
            eventOnAwakeIfBike.Raise();
            upgradeButton.Raise(pricesBike);
            break;
        case KorvexController::VehicleType::Car:
            eventOnAwakeIfCar.Raise();
            upgradeButton.Raise(pricesCar);
            break;
    }
}

}  // namespace korvex
