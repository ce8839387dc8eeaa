#pragma once
#include <vector>

#include "platform/ActionList.h"
#include "platform/Component.h"
#include "vehicle/KorvexController.h"

namespace korvex {

/// Beside a vehicle's capacity (or speed) upgrade button: each time it becomes active it points the
/// button at the equipped vehicle type, raising that type's action list (which switches the button's
/// saved-key name) and handing the button that type's prices.
class CheckVehicleTypeOnAwake : public Component {
public:
    // Authored
    /// Hands a price list to the upgrade button; the scene binds the button's price setter here.
    ActionList<const std::vector<int>&> upgradeButton;
    ActionList<> eventOnAwakeIfCar;
    ActionList<> eventOnAwakeIfBike;
    ActionList<> eventOnAwakeIfFlying;
    std::vector<int> pricesCar;
    std::vector<int> pricesBike;
    std::vector<int> pricesFlying;

    void OnEnable() override;

    /// CheckEquipped with the vehicle controller's equipped type; nothing without a controller.
    void Check();
    void CheckEquipped(KorvexController::VehicleType type);
};

}  // namespace korvex
