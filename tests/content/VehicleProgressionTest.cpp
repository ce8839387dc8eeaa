// Buying the next vehicle is an upgrade: at its first levels it beats the one before it fully upgraded.
#include <gtest/gtest.h>

#include "content/economy/EconomyTuning.h"
#include "economy/SaveKeys.h"
#include "vehicle/KorvexControllerTestSupport.h"

namespace korvex::test {
namespace {

class VehicleProgression : public KorvexControllerFixture {
protected:
    struct Strength {
        int bills;
        float metresPerSecond;
    };
    /// The equipped vehicle's stack capacity and flat-out speed with the given saved levels.
    Strength Equip(KorvexController::VehicleType type, const char* name, int capacityLevel, int speedLevel) {
        KeyValueStore& store = KeyValueStore::Instance();
        store.SetInt(SaveKeys::VehicleCapacityLevelKey(name), capacityLevel);
        store.SetInt(SaveKeys::VehicleSpeedLevelKey(name), speedLevel);
        controller->SetCurrentVehicleType(type);
        Frames(1);
        return {controller->StackCapacity(), controller->ComputeTargetSpeed()};
    }
    /// The top level a price list lets the player buy.
    static int TopLevel(const std::vector<int>& prices) { return static_cast<int>(prices.size()) - 1; }
};

TEST_F(VehicleProgression, EachNewVehicleAtLevelZeroHoldsMoreAndRunsFasterThanTheLastOneMaxedOut) {
    using Type = KorvexController::VehicleType;
    namespace E = EconomyTuning;
    struct Step {
        Type previous;
        const char* previousName;
        int previousTopCapacity;
        int previousTopSpeed;
        Type next;
        const char* nextName;
    };
    BuildVehicle();
    Frames(1);
    for (const Step& step : {Step{Type::Car, "Car", TopLevel(E::kCarCapacityPrices), TopLevel(E::kCarSpeedPrices),
                                  Type::Motorbike, "Motorbike"},
                             Step{Type::Motorbike, "Motorbike", TopLevel(E::kBikeCapacityPrices),
                                  TopLevel(E::kBikeSpeedPrices), Type::Flying, "Flying"}}) {
        SCOPED_TRACE(step.nextName);
        const Strength maxed = Equip(step.previous, step.previousName, step.previousTopCapacity, step.previousTopSpeed);
        const Strength fresh = Equip(step.next, step.nextName, 0, 0);
        EXPECT_GT(fresh.bills, maxed.bills);
        EXPECT_GT(fresh.metresPerSecond, maxed.metresPerSecond);
        // And its own levels still add to it.
        const Strength nextMaxed = Equip(step.next, step.nextName, step.previousTopCapacity, step.previousTopSpeed);
        EXPECT_GT(nextMaxed.bills, fresh.bills);
        EXPECT_GT(nextMaxed.metresPerSecond, fresh.metresPerSecond);
    }
}

}  // namespace
}  // namespace korvex::test
