/*
 * Turns the time between two runs into cash for the bank. RecordQuit stores the current clock time
 * and sets the first-level flag to 1; the next Start that finds a 1 goes to PayOut, which works
 * out the minutes away, credits the bank and sets the flag back to 0. Start needs the bank cell
 * loaded beforehand, because PayOut adds to the cell and then stores the sum. Update and
 * OnApplicationQuit both end in RecordQuit. The forced payout run from Awake is a separate path
 * that looks at neither the clock nor the flag.
 */
#include "economy/OfflineRewardsController.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

namespace {
constexpr std::string_view kReader = "OfflineRewardsController";
constexpr double kSecondsPerMinute = 60.0;
constexpr double kMillisecondsPerMinute = 60'000.0;

// Round to nearest with halves to even (the default floating-point rounding mode).
double RoundHalfEven(double value) { return std::nearbyint(value); }

// Converting a double outside the range of int is undefined in C++, so both ends are dealt with
// before the cast. The cast itself drops the fraction, which is why callers with fractional values
// round first.
int ClampToInt(double value) {
    if (!(value > 0.0)) return 0;  // NaN too
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}
}  // namespace

void OfflineRewardsController::Awake() {
    if (forceEnableIdleEarnings && forceEnableIdleEarnings->Value()) ForceEnableIdleEarningsOnAwake();
}

void OfflineRewardsController::Start() {
    // The purchase manager has loaded the bank by now, a damaged value read as 0 with a log line;
    // never as its absolute value, which could turn a debt into a fortune.
    KeyValueStore& store = KeyValueStore::Instance();
    // The quit records of play mark the earnings due; a world change within the run is no start.
    if (offlineEarningsSettled) {
        // Set before the flag is looked at, so a first start that pays nothing settles the run as
        // well.
        if (offlineEarningsSettled->Value()) return;
        offlineEarningsSettled->SetValue(true);
    }
    // A new save has no break to pay for. It gets a 0 here, and the next RecordQuit turns that
    // into a 1.
    if (!store.HasKey(SaveKeys::kFirstLevelOfSession)) {
        store.SetInt(SaveKeys::kFirstLevelOfSession, 0);
        return;
    }
    if (store.GetInt(SaveKeys::kFirstLevelOfSession) == 1) PayOut(store);
}

void OfflineRewardsController::PayOut(KeyValueStore& store) {
    const int survivors =
        SavedNumbers::ReadInt(store, SaveKeys::kSurvivorsSaved, 0, SavedNumbers::kMaxLevel, kReader);
    const int bank = cashInBank ? cashInBank->Value() : 0;
    // Two ceilings apply, the space left in an int and the limit per break, and the smaller wins.
    // With 2,147,483,600 in the bank the space is 47, so the sum below cannot overflow. This
    // relies on the bank not being negative.
    const int earned = Earned(cashPerSurvivorPerMinuteOffline, survivors, MinutesSinceQuit(store),
                              std::min(INT_MAX - bank, BreakLimit(store)));
    lastEarned = earned;
    if (earned > 0) {
        Log::Write("Add Offline Earnings: " + std::to_string(earned));
        if (cashInBank) {
            cashInBank->SetValue(bank + earned);
            // Saved now: a quit before the next bank write would otherwise lose the payout.
            store.SetInt(SaveKeys::kCashInBank, cashInBank->Value());
        }
        ShowAmount(earned);
    }
    // Cleared even when nothing was earned, so one break is not counted again by a later start.
    store.SetInt(SaveKeys::kFirstLevelOfSession, 0);
}

int OfflineRewardsController::BreakLimit(const KeyValueStore& store) const {
    if (maxEarningsByWorld.empty()) return INT_MAX;
    const int last = static_cast<int>(maxEarningsByWorld.size()) - 1;
    const int world = SavedNumbers::ReadInt(store, SaveKeys::kLevelsUnlocked, 0, SavedNumbers::kMaxLevel, kReader);
    return maxEarningsByWorld[std::min(world, last)];
}

int OfflineRewardsController::MinutesSinceQuit(const KeyValueStore& store) const {
    const LocalDateTime now = LocalClock::Get().Now();
    // The full date and time is preferred; the time of day serves only when no usable date is
    // stored.
    if (std::optional<LocalDateTime> quit = StoredQuit(store)) return MinutesAway(*quit, now);
    return MinutesAwayByTimeOfDay(store.GetFloat(SaveKeys::kLastTimeSaved), now);
}

std::optional<LocalDateTime> OfflineRewardsController::StoredQuit(const KeyValueStore& store) {
    if (!store.HasKey(SaveKeys::kLastDateTimeSaved)) return std::nullopt;
    const std::string text = store.GetString(SaveKeys::kLastDateTimeSaved);
    int64_t wallMilliseconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wallMilliseconds);
    // The whole text has to be one number. "123x" stops before the end, an empty text is a parse
    // error, and a number too large for 64 bits is out of range; each of these falls back to the
    // time of day.
    if (error != std::errc() || end != text.data() + text.size() || wallMilliseconds < 0) {
        Log::Write("OfflineRewardsController: \"" + std::string(SaveKeys::kLastDateTimeSaved) +
                   "\" holds \"" + Log::Excerpt(text) + "\", not a time; counting the time of day only");
        return std::nullopt;
    }
    return LocalDateTime::FromWallMilliseconds(wallMilliseconds);
}

int OfflineRewardsController::MinutesAway(const LocalDateTime& quit, const LocalDateTime& now) {
    const double away = static_cast<double>(now.WallMilliseconds() - quit.WallMilliseconds());
    // For example, 90,000 ms is 1.5 and gives 2 minutes, 150,000 ms is 2.5 and also gives 2, and a
    // negative difference gives 0.
    return ClampToInt(RoundHalfEven(away / kMillisecondsPerMinute));
}

int OfflineRewardsController::MinutesAwayByTimeOfDay(float quitSecondOfDay, const LocalDateTime& now) {
    // ClampToInt would turn NaN into 0, but a stored minus infinity would come out as INT_MAX
    // minutes.
    if (!std::isfinite(quitSecondOfDay)) return 0;
    // A quit at 23:00 (82,800) and a start at 07:00 (25,200) give -57,600 seconds, hence 0
    // minutes.
    const double away = static_cast<double>(now.SecondOfDay()) - static_cast<double>(quitSecondOfDay);
    return ClampToInt(RoundHalfEven(away / kSecondsPerMinute));
}

int OfflineRewardsController::Earned(float ratePerSurvivorPerMinute, int survivors, int minutes, int room) {
    // The product is formed in double from the first factor on, so survivors times minutes cannot
    // overflow an int. A rate of 0.5 with 3 survivors and 5 minutes is 7.5 and pays 8.
    const double earned = RoundHalfEven(static_cast<double>(ratePerSurvivorPerMinute) * survivors * minutes);
    return std::min(ClampToInt(earned), std::max(room, 0));
}

std::string OfflineRewardsController::ShownAmount(int amount) {
    return "+" + std::to_string(std::min(amount, kMaxShownAmount));
}

void OfflineRewardsController::ShowAmount(int amount) {
    if (offlineEarningsNumber) offlineEarningsNumber->SetText(ShownAmount(amount));
    if (offlineEarningsScreen) offlineEarningsScreen->Show();
}

void OfflineRewardsController::Update() {
    if (quitRecordSeconds <= 0.0f) return;
    // Unscaled time keeps the interval the same when the game is slowed or paused.
    sinceQuitRecord += Time::UnscaledDeltaTime();
    if (sinceQuitRecord >= quitRecordSeconds) RecordQuit();
}

void OfflineRewardsController::OnApplicationQuit() { RecordQuit(); }

void OfflineRewardsController::RecordQuit() {
    sinceQuitRecord = 0.0f;
    KeyValueStore& store = KeyValueStore::Instance();
    const LocalDateTime now = LocalClock::Get().Now();
    store.SetFloat(SaveKeys::kLastTimeSaved, static_cast<float>(now.SecondOfDay()));
    // Kept as text because a 32-bit int holds less than 25 days of milliseconds. StoredQuit parses
    // it back.
    store.SetString(SaveKeys::kLastDateTimeSaved, std::to_string(now.WallMilliseconds()));
    store.SetInt(SaveKeys::kFirstLevelOfSession, 1);
}

void OfflineRewardsController::ForceEnableIdleEarningsOnAwake() {
    KeyValueStore& store = KeyValueStore::Instance();
    const int base = cashInBank ? cashInBank->Value() : 0;
    const int amount = std::max(AmountIdleEarningsOnEnable(), 0);
    // Added as doubles, which hold every int exactly, so a nearly full bank stops at INT_MAX and
    // does not wrap.
    const int raised = ClampToInt(static_cast<double>(base) + amount);
    store.SetInt(SaveKeys::kCashInBank, raised);
    // The bank shows the raised amount at once, whichever loader of the bank runs first.
    if (cashInBank) cashInBank->SetValue(raised);
    if (offlineEarningsNumber) offlineEarningsNumber->SetText("+" + std::to_string(amount));
    if (offlineEarningsScreen) offlineEarningsScreen->Show();
}

int OfflineRewardsController::AmountIdleEarningsOnEnable() const {
    return amountToForceAddOnEnable ? amountToForceAddOnEnable->Value() : 0;
}

void OfflineRewardsController::SetAmountIdleEarningsOnEnable(int amount) {
    if (amountToForceAddOnEnable) amountToForceAddOnEnable->SetValue(amount);
}

void OfflineRewardsController::RequiredReferences(ReferenceCheck& check) const {
    // The settled flag and the cells of the forced payout are not listed, since the code runs
    // without them.
    check.Require("cashInBank", cashInBank);
    check.Require("offlineEarningsScreen", offlineEarningsScreen);
    check.Require("offlineEarningsNumber", offlineEarningsNumber);
}

}  // namespace korvex
