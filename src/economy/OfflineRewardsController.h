#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/clock/LocalDateTime.h"

namespace korvex {

class KeyValueStore;
class TextLabel;
class UiScreen;

/// Rescued survivors earn while the game is closed: at a quit it stores when that was, and at the
/// next start it pays a fixed amount per rescued survivor per whole minute away into the bank and
/// shows the offline-earnings screen. Time away comes from the stored date and time, so a night away
/// counts in full and a clock set back counts as no time at all; the bank never loses by it. It pays
/// into `cashInBank` as the purchase manager loaded it (in its Awake) and saves the bank at once.
/// The quit is also recorded during play, every `quitRecordSeconds` and when the window loses the
/// focus, so a game that is killed rather than quit still pays at the next start. One in the game
/// scene.
class OfflineRewardsController : public Component {
public:
    /// Most the screen shows; the bank gets the whole amount.
    static constexpr int kMaxShownAmount = 1000;

    // Authored
    float cashPerSurvivorPerMinuteOffline = 0.0f;
    /// Most one break pays, by the newest unlocked world ("Levels Unlocked"): a long break pays
    /// about what a few minutes of play would. Empty: no limit; a world past the list takes its last entry.
    std::vector<int> maxEarningsByWorld;
    UiScreen* offlineEarningsScreen = nullptr;
    TextLabel* offlineEarningsNumber = nullptr;  // "+" and the amount
    /// Real seconds between the quit records written during play; 0 writes one only at the quit.
    float quitRecordSeconds = 0.0f;

    // Cells
    IntScriptableData* cashInBank = nullptr;
    IntScriptableData* amountToForceAddOnEnable = nullptr;  // the console's forced payout
    /// The console's forced-idle-earnings switch: when on at creation, the forced payout runs.
    BoolScriptableData* forceEnableIdleEarnings = nullptr;
    /// Set once the run's first start has settled the offline earnings; later starts pay nothing.
    BoolScriptableData* offlineEarningsSettled = nullptr;

    // Run-time state
    int lastEarned = 0;  // what the last payout added to the bank
    float sinceQuitRecord = 0.0f;  // real seconds since the last quit record

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;
    /// Stores now as the time of the quit and marks the earnings due at the next start.
    void RecordQuit();

    /// Credits `amountToForceAddOnEnable` to the stored bank and shows it (for recording adverts).
    void ForceEnableIdleEarningsOnAwake();
    int AmountIdleEarningsOnEnable() const;
    void SetAmountIdleEarningsOnEnable(int amount);

    /// Whole minutes (halves to even) from `quit` to `now`; 0 when the clock reads earlier than the quit.
    static int MinutesAway(const LocalDateTime& quit, const LocalDateTime& now);
    /// Minutes from a stored time of day alone (an older save): 0 when `now` is earlier in the day.
    static int MinutesAwayByTimeOfDay(float quitSecondOfDay, const LocalDateTime& now);
    /// rate × survivors × minutes, rounded (halves to even), in 0 .. `room`: never negative, never
    /// past what the bank can still hold.
    static int Earned(float ratePerSurvivorPerMinute, int survivors, int minutes, int room);
    /// "+" and `amount`, at most kMaxShownAmount.
    static std::string ShownAmount(int amount);

    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void PayOut(KeyValueStore& store);
    /// The most this break may pay; INT_MAX without a limit.
    int BreakLimit(const KeyValueStore& store) const;
    int MinutesSinceQuit(const KeyValueStore& store) const;
    static std::optional<LocalDateTime> StoredQuit(const KeyValueStore& store);
    void ShowAmount(int amount);
};

}  // namespace korvex
