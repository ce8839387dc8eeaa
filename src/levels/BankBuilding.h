#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class Transform;

/// The bank: while the vehicle stands in its trigger volume, bills leave the vehicle's stack and
/// fly into the bank, one per tick at first and more per tick the longer the vehicle stays.
class BankBuilding : public Component {
public:
    // Authored tuning
    float ticToStashCash = 0.1f;               // seconds between stash ticks
    float speedUpFactorForTimeStashing = 0.1f; // bills per tick grow by this per second spent, per tick length
    int maxMultipleCount = 1;                  // most bills per tick
    /// Seconds the vehicle may be out of the volume before its visit ends (stashing goes on till
    /// then): a vehicle parked on the pad's edge flickers in and out and must not fall back to the
    /// slow first rate each time. 0 ends the visit on leaving.
    float exitGraceSeconds = 0.0f;

    // Scene references
    Transform* cashStashPos = nullptr;  // where the bills fly to; the bank itself when null

    // Cells
    /// Bills on the vehicle as last synchronised. The bank counts the stack itself, since this cell
    /// lags one bill behind while bills arrive.
    IntScriptableData* cashInCart = nullptr;

    // Run-time state
    bool stashingCash = false;
    float timerForTic = 0.0f;       // seconds since the last tick
    float timeStashingCash = 0.0f;  // seconds since the vehicle entered
    int moneyStashedThisSequence = 0;
    /// Vehicle colliders inside the volume now.
    int playerOverlaps = 0;
    /// Seconds since the last vehicle collider left; below 0 while none has left since the last visit ended.
    float secondsOutside = -1.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Bills per tick after `secondsInBank` with `secondsSinceTick` since the last tick: rounded,
    /// halves to even, at most `maxMultipleCount`; 0 when no time passed.
    int BillsForTick(float secondsInBank, float secondsSinceTick) const;

private:
    void StashOne(bool addRandomness);
    /// The visit is over: counters back to zero and the deposit reported.
    void EndVisit();
};

}  // namespace korvex
