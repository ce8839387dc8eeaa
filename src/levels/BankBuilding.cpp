/*
 * Moves bills from the parked vehicle into the bank in ticks and reports what a visit deposited.
 * The trigger callbacks open a visit and start the countdown to its end, Update advances the
 * clocks and decides how many bills a tick takes, and StashOne hands over single bills. EndVisit
 * resets the shared counters, so the faster rate earned by a long stay lasts only for that visit.
 */
#include "levels/BankBuilding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "levels/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/physics/Collider.h"
#include "vehicle/KorvexController.h"

namespace korvex {

// Listed while live, so that a driver looks it up instead of searching the scene.
void BankBuilding::OnEnable() { Registry<BankBuilding>::Add(this); }

void BankBuilding::OnDisable() { Registry<BankBuilding>::Remove(this); }

void BankBuilding::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    ++playerOverlaps;
    stashingCash = true;
    secondsOutside = -1.0f;  // back within the grace: the visit goes on at its rate
}

void BankBuilding::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Clamped so that an exit without a matching enter can't push the count below zero and throw
    // off later enters.
    playerOverlaps = std::max(0, playerOverlaps - 1);
    if (playerOverlaps > 0) return;
    // Stashing goes on through the grace: a vehicle flickering over the pad's edge is still parked.
    secondsOutside = 0.0f;
    if (exitGraceSeconds <= 0.0f) EndVisit();
}

void BankBuilding::EndVisit() {
    stashingCash = false;
    secondsOutside = -1.0f;
    timerForTic = 0.0f;
    timeStashingCash = 0.0f;
    // A visit that stashed nothing sends no events.
    if (moneyStashedThisSequence > 0) {
        const int world = LevelManager::instance ? LevelManager::instance->CurrentLevelIndex() : 0;
        AdService::Instance().ReportDesignEvent("MoneyDeposit:" + std::to_string(world + 1),
                                                static_cast<float>(moneyStashedThisSequence));
        if (KorvexController::instance && KorvexController::instance->cashInBank)
            AdService::Instance().ReportDesignEvent("Bank:" + std::to_string(world + 1),
                                                    static_cast<float>(KorvexController::instance->cashInBank->Value()));
    }
    moneyStashedThisSequence = 0;
}

int BankBuilding::BillsForTick(float secondsInBank, float secondsSinceTick) const {
    // A frame time of 0 (the console can stop time) would divide by zero.
    if (secondsSinceTick <= 0.0f) return 0;
    // With a factor of 0.1 and 0.1 s since the last tick, 3 seconds in the bank give 3 bills if
    // the cap allows. The cap is applied while still in double, so a huge quotient can't overflow
    // the int.
    const double n = std::nearbyint(static_cast<double>(secondsInBank) * speedUpFactorForTimeStashing /
                                    secondsSinceTick);
    return static_cast<int>(std::min(n, static_cast<double>(maxMultipleCount)));
}

void BankBuilding::Update() {
    const float dt = Time::DeltaTime();
    if (secondsOutside >= 0.0f) {
        secondsOutside += dt;
        if (secondsOutside >= exitGraceSeconds) EndVisit();
    }
    if (!stashingCash) return;
    timerForTic += dt;
    timeStashingCash += dt;
    if (timerForTic < ticToStashCash || timerForTic <= 0.0f) return;
    // Must run before the timer is cleared, since the elapsed time is the divisor.
    const int bills = BillsForTick(timeStashingCash, timerForTic);
    timerForTic = 0.0f;
    if (bills >= 1) {
        for (int i = 0; i < bills; ++i) StashOne(true);
    } else {
        // Early in a visit the count rounds to 0, yet one bill is still tried, without randomness.
        StashOne(false);
    }
}

void BankBuilding::StashOne(bool addRandomness) {
    KorvexController* vehicle = KorvexController::instance;
    // Checked per bill, because a tick can ask for more bills than the stack holds.
    if (!vehicle || vehicle->StackedCashCount() < 1) return;
    const glm::vec3 target = cashStashPos ? cashStashPos->Position() : transform().Position();
    vehicle->StashCash(target, addRandomness);
    ++moneyStashedThisSequence;
}

}  // namespace korvex
