/*
 * Fills the vehicle's tank in timed steps while the player is in the trigger. Entering switches
 * the fuelingUp cell on if the tank has room, Update polls that cell and calls FuelUpStep at each
 * tick, and a full tank or leaving switches it off. The steps write straight to the vehicle's
 * gasFillAmount, while amountFueledUp remembers whether this visit added anything to report.
 */
#include "vehicle/FuelDepot.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/physics/Collider.h"
#include "retention/DailyEventsController.h"
#include "vehicle/AuthoredIndex.h"
#include "vehicle/KorvexController.h"

namespace korvex {

// Listed while live, so that a driver looks it up instead of searching the scene.
void FuelDepot::OnEnable() { Registry<FuelDepot>::Add(this); }

void FuelDepot::OnDisable() { Registry<FuelDepot>::Remove(this); }

namespace {
constexpr const char* kPlayerTag = "Player";
}

void FuelDepot::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    KorvexController* vehicle = KorvexController::instance;
    // The daily event counts on entry, before any fuel has flowed. A full tank or a missing
    // vehicle switches the cell off instead.
    if (vehicle && vehicle->gasFillAmount < 1.0f) {
        if (fuelingUp) fuelingUp->SetValue(true);
        if (DailyEventsController::instance)
            DailyEventsController::instance->IncreaseDailyEventAmountDone(DailyEventType::RefuelXTimes);
    } else if (fuelingUp) {
        fuelingUp->SetValue(false);
    }
}

void FuelDepot::Update() {
    if (!fuelingUp || !fuelingUp->Value()) return;
    timerForTic += Time::DeltaTime();
    if (timerForTic < ticToFuelUp) return;
    // Starting again from zero drops the excess time, so a long frame gives one step and not
    // several.
    timerForTic = 0.0f;
    FuelUpStep();
}

void FuelDepot::FuelUpStep() {
    KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    const int level = fuelAmountLevel ? fuelAmountLevel->Value() : 0;
    const std::vector<float>& amounts = amountToFuelPerTicPerCapacityLevel;
    // Logged once per depot: the step repeats several times a second.
    const int last = static_cast<int>(amounts.size()) - 1;
    // An empty list gives last = -1, so every level counts as outside and the step ends after the
    // report. Otherwise the level is clamped: level 5 with three entries uses index 2.
    const bool outside = last < 0 || level < 0 || level > last;
    if (outside && !reportedLevel) {
        AuthoredIndex(level, amounts.size(), "FuelDepot amountToFuelPerTicPerCapacityLevel");
        reportedLevel = true;
    }
    if (last < 0) return;
    const int index = std::clamp(level, 0, last);
    const int speedLevel = fuelRefillSpeedLevel ? fuelRefillSpeedLevel->Value() : 0;
    float bonus = 0.0f;
    const int lastBonus = static_cast<int>(refillBonusPerTicBySpeedLevel.size()) - 1;
    if (lastBonus >= 0) {
        if ((speedLevel < 0 || speedLevel > lastBonus) && !reportedSpeedLevel) {
            AuthoredIndex(speedLevel, refillBonusPerTicBySpeedLevel.size(), "FuelDepot refillBonusPerTicBySpeedLevel");
            reportedSpeedLevel = true;
        }
        bonus = refillBonusPerTicBySpeedLevel[std::clamp(speedLevel, 0, lastBonus)];
    }
    // With a base of 0.04 and a bonus of 0.01 a step adds 0.04 * 1.7 + 0.01 = 0.078. The factor
    // applies to the base alone.
    const float amount = amounts[index] * kBaseRefillFactor + bonus;
    vehicle->gasFillAmount += amount;
    amountFueledUp += amount;
    if (vehicle->gasFillAmount >= 1.0f) {
        vehicle->gasFillAmount = 1.0f;
        if (fuelingUp) fuelingUp->SetValue(false);
    }
    // Tested after the tank is capped at 1, and cleared only once the level reaches the threshold,
    // so a small first step may leave the warning on.
    if (lowOnGas && gasLowThreshold && vehicle->gasFillAmount >= gasLowThreshold->Value()) lowOnGas->SetValue(false);
}

void FuelDepot::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag(kPlayerTag)) return;
    if (fuelingUp) fuelingUp->SetValue(false);
    // The next visit waits a full tick before its first step.
    timerForTic = 0.0f;
    if (amountFueledUp > 0.0f) {
        const int level = currentLevel ? currentLevel->Value() : 0;
        // The report carries the tank level on leaving, not the amount added, and its name counts
        // worlds from one: currentLevel 0 gives "RefillVehicle:1". A visit that added nothing is
        // not reported.
        const float tank = KorvexController::instance ? KorvexController::instance->gasFillAmount : 0.0f;
        AdService::Instance().ReportDesignEvent("RefillVehicle:" + std::to_string(level + 1), tank);
    }
    amountFueledUp = 0.0f;
}

void FuelDepot::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fuelingUp", fuelingUp);
    check.Require("lowOnGas", lowOnGas);
    check.Require("gasLowThreshold", gasLowThreshold);
    check.Require("fuelAmountLevel", fuelAmountLevel);
    check.Require("fuelRefillSpeedLevel", fuelRefillSpeedLevel);
}

}  // namespace korvex
