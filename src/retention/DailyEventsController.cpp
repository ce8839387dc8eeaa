#include "retention/DailyEventsController.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "economy/SavedNumbers.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/RandomStream.h"
#include "platform/ReferenceCheck.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"
#include "retention/DailyEventSlot.h"

namespace korvex {

DailyEventsController* DailyEventsController::instance = nullptr;

void DailyEventsController::Awake() {
    instance = this;
    if (static_cast<int>(slots.size()) != SaveKeys::kDailyEventSlots)
        Log::Write("DailyEventsController: " + std::to_string(slots.size()) + " mission rows authored, " +
                   std::to_string(SaveKeys::kDailyEventSlots) + " expected; only the first ones are used");

    KeepSharedSourceInStep();
    const std::string lastDate = KeyValueStore::Instance().GetString(SaveKeys::kLastDate);
    const std::string today = LocalClock::Get().Now().DateText();
    if (lastDate != today || !SavedPositionsAreUsable()) {
        LoadInDailyEvents();
        return;
    }
    RestoreSavedMissions();
}

void DailyEventsController::KeepSharedSourceInStep() const {
    // As many values as a shuffle of the list once took from the shared source, whether this
    // creation draws or restores: the game's later draws never depend on the date or the hour, and a
    // seed plays as it always did from a fresh save. The missions themselves come from the date.
    const auto missions = std::count_if(allDailyEventTypes.begin(), allDailyEventTypes.end(),
                                        [](const std::shared_ptr<DailyEvent>& mission) { return mission != nullptr; });
    for (int k = static_cast<int>(missions) - 1; k > 0; --k) Random::Range(0, k + 1);
}

void DailyEventsController::OnDisable() {
    popupTimer.Stop();
    // The timer that would hide the popup ends with this object, so take it down now rather than
    // leave it up for good. While the scene is torn down the popup goes anyway.
    if (IsBeingDestroyed()) return;
    HidePopup();
}

void DailyEventsController::OnDestroy() {
    // Another controller may have woken and taken over `instance` before this one is destroyed;
    // its pointer must survive.
    if (instance == this) instance = nullptr;
}

int DailyEventsController::SlotCount() const {
    // Taking the smaller count keeps loops over rows from indexing past `slots` and from using
    // save keys beyond the fixed number.
    return std::min(static_cast<int>(slots.size()), SaveKeys::kDailyEventSlots);
}

DailyEventSlot* DailyEventsController::SlotAt(int slot) const {
    return slot >= 0 && slot < SlotCount() ? slots[static_cast<size_t>(slot)] : nullptr;
}

DailyEvent* DailyEventsController::MissionAt(int slot) const {
    DailyEventSlot* row = SlotAt(slot);
    return row ? row->dailyEventMission.get() : nullptr;
}

// Judges every row before anything is restored, so one unusable entry leads to a complete new draw
// and not to a mix of old and new missions. A position can stop fitting when the configured list
// gets shorter or an entry becomes null.
bool DailyEventsController::SavedPositionsAreUsable() const {
    const KeyValueStore& store = KeyValueStore::Instance();
    const int listSize = static_cast<int>(allDailyEventTypes.size());
    std::vector<int> seen;
    for (int i = 0; i < SlotCount(); ++i) {
        if (!SlotAt(i)) continue;
        const int position = store.GetInt(SaveKeys::DailyEventKey(i));
        if (position < 0 || position >= listSize || !allDailyEventTypes[static_cast<size_t>(position)]) {
            Log::Write("Daily events: saved mission " + std::to_string(position) + " of row " +
                       std::to_string(i) + " is not one of the " + std::to_string(listSize) +
                       " configured missions; drawing new missions");
            return false;
        }
        // Two rows on one position would share a single DailyEvent, and each report would then
        // count it down twice.
        if (std::find(seen.begin(), seen.end(), position) != seen.end()) {
            Log::Write("Daily events: two rows hold the same saved mission " + std::to_string(position) +
                       "; drawing new missions");
            return false;
        }
        seen.push_back(position);
    }
    return true;
}

void DailyEventsController::RestoreSavedMissions() {
    const KeyValueStore& store = KeyValueStore::Instance();
    for (int i = 0; i < SlotCount(); ++i) {
        DailyEventSlot* row = SlotAt(i);
        if (!row) continue;
        // Indexes the list without a check, so SavedPositionsAreUsable must have returned true
        // first.
        const auto& mission =
            allDailyEventTypes[static_cast<size_t>(store.GetInt(SaveKeys::DailyEventKey(i)))];
        // Below zero only means "completes at the next report"; the floor keeps the countdown from wrapping.
        int remaining = SavedNumbers::ReadInt(store, SaveKeys::DailyEventAmountToCompleteKey(i),
                                              -SavedNumbers::kMaxLevel, INT_MAX, "Daily events");
        // If a mission's amount is lowered from 20 to 10 while 15 were still to go, the row
        // restarts at 10; otherwise the remainder would exceed the whole mission.
        if (remaining > mission->amountToComplete) {
            Log::Write("Daily events: row " + std::to_string(i) + " was saved with " +
                       std::to_string(remaining) + " to go, more than the mission's " +
                       std::to_string(mission->amountToComplete) + "; starting it from the full amount");
            remaining = mission->amountToComplete;
        }
        mission->amountToCompleteRuntime = remaining;
        // Completion comes from its own flag, not from the remainder, so a mission saved at 0
        // without the flag stays open and is still paid at its next matching report.
        mission->dailyEventCompleted = SavedFlags::IsTrue(store, SaveKeys::DailyEventCompletedKey(i));
        row->dailyEventMission = mission;
    }
    // Rows that woke before this controller showed nothing yet.
    LoadDataIntoUI();
}

void DailyEventsController::LoadInDailyEvents() {
    Log::Write("new daily events");
    KeyValueStore& store = KeyValueStore::Instance();
    for (int i = 0; i < SaveKeys::kDailyEventSlots; ++i)
        SavedFlags::SetTrueFalse(store, SaveKeys::DailyEventCompletedKey(i), false);

    std::vector<int> positions;
    for (size_t p = 0; p < allDailyEventTypes.size(); ++p)
        if (allDailyEventTypes[p]) positions.push_back(static_cast<int>(p));
    if (static_cast<int>(positions.size()) < SlotCount())
        Log::Write("Daily events: " + std::to_string(positions.size()) + " missions configured for " +
                   std::to_string(SlotCount()) + " rows; the rows past them stay empty");
    // A source of their own, seeded from the date: a draw after midnight leaves the game's shared
    // source where it was, so a run plays the same at any hour, and a day's draw is the same everywhere.
    const LocalDateTime today = LocalClock::Get().Now();
    RandomStream draw(static_cast<uint64_t>(today.year) * 10000 + static_cast<uint64_t>(today.month) * 100 +
                      static_cast<uint64_t>(today.day));
    // Fisher-Yates: every order equally likely.
    for (int k = static_cast<int>(positions.size()) - 1; k > 0; --k)
        std::swap(positions[static_cast<size_t>(k)], positions[static_cast<size_t>(draw.Range(0, k + 1))]);

    for (int i = 0; i < SlotCount(); ++i) {
        DailyEventSlot* row = SlotAt(i);
        if (!row) continue;
        if (i >= static_cast<int>(positions.size())) {
            row->dailyEventMission = nullptr;
            continue;
        }
        const int position = positions[static_cast<size_t>(i)];
        const std::shared_ptr<DailyEvent>& mission = allDailyEventTypes[static_cast<size_t>(position)];
        // A mission drawn again on a later day starts over, whatever an earlier day left in it.
        mission->ResetRuntimeState();
        row->dailyEventMission = mission;
        store.SetInt(SaveKeys::DailyEventKey(i), position);
        store.SetInt(SaveKeys::DailyEventAmountToCompleteKey(i), mission->amountToCompleteRuntime);
    }
    store.SetString(SaveKeys::kLastDate, today.DateText());
    LoadDataIntoUI();
}

void DailyEventsController::LoadDataIntoUI() {
    for (int i = 0; i < SlotCount(); ++i)
        if (DailyEventSlot* row = SlotAt(i)) row->LoadDataIntoUI();
}

void DailyEventsController::IncreaseDailyEventAmountDone(DailyEventType dailyEventType) {
    if (!Enabled()) return;
    // Reports made while the level value is 0 do not count. With no cell bound the test is skipped
    // and they do.
    if (currentLevel && currentLevel->Value() == 0) return;
    KeyValueStore& store = KeyValueStore::Instance();
    for (int i = 0; i < SlotCount(); ++i) {
        DailyEventSlot* row = SlotAt(i);
        DailyEvent* mission = row ? row->dailyEventMission.get() : nullptr;
        if (!mission || mission->dailyEventType != dailyEventType || mission->dailyEventCompleted) continue;
        // The loop goes on after a match, so one report advances every open mission of its type.
        // The new remainder is stored at once, which lets a restart on the same day resume from
        // it.
        mission->amountToCompleteRuntime -= 1;
        store.SetInt(SaveKeys::DailyEventAmountToCompleteKey(i), mission->amountToCompleteRuntime);
        if (mission->amountToCompleteRuntime <= 0) {
            // Only the saved flag is set here. CompletedDailyEvent returns at once if the
            // mission's own dailyEventCompleted is already true, so setting that one here would
            // skip both reward and popup.
            SavedFlags::SetTrueFalse(store, SaveKeys::DailyEventCompletedKey(i), true);
            CompletedDailyEvent(*mission);
        }
        // Refreshed after the completion step, so the row already shows the check mark when this
        // report finished the mission.
        row->LoadDataIntoUI();
    }
}

void DailyEventsController::CompletedDailyEvent(DailyEvent& dailyEvent) {
    if (dailyEvent.dailyEventCompleted) return;
    Log::Write("Finished Daily Event");
    // Paid whether or not the panel is up: the completion is already saved, so a reward held back
    // now would never come.
    if (cashInBank) {
        cashInBank->AddSaturating(dailyEvent.rewardAmount);
        // Stores the cell's value as read back after the addition, so the saved balance matches
        // the one in memory.
        KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, cashInBank->Value());
    } else {
        Log::Write("DailyEventsController: no cashInBank cell bound; the reward of " +
                   std::to_string(dailyEvent.rewardAmount) + " is not paid");
    }
    dailyEvent.dailyEventCompleted = true;
    // A popup opened once this object is inactive would miss the cleanup in OnDisable, so only the
    // popup is skipped; the reward above is already paid.
    if (gameObject().ActiveInHierarchy() && !IsBeingDestroyed()) ShowPopup(dailyEvent);
}

void DailyEventsController::ShowPopup(const DailyEvent& dailyEvent) {
    if (dailyCompleteText) dailyCompleteText->SetText(dailyEvent.Name());
    if (dailyCompleteGO) {
        if (UiScreen* screen = dailyCompleteGO->GetComponent<UiScreen>())
            screen->Show();
        else
            dailyCompleteGO->SetActive(true);
        // Remembers the object actually shown, so HidePopup takes down that one even if
        // dailyCompleteGO is pointed elsewhere meanwhile.
        shownPopup = dailyCompleteGO;
    }
    // A second completion while the popup is up gets its own full time on screen.
    popupTimer.Stop();
    popupTimer = StartSequence(DisableDailyEvent());
}

// Waits out popupSeconds and then hides the popup. ShowPopup keeps the running sequence in
// popupTimer so that a newer popup or OnDisable can stop it before it hides anything.
Sequence DailyEventsController::DisableDailyEvent() {
    co_await WaitSeconds(popupSeconds);
    HidePopup();
}

void DailyEventsController::HidePopup() {
    GameObject* popup = shownPopup.Get();
    // Cleared before the popup is touched, so a repeated or nested call finds nothing to hide and
    // returns.
    shownPopup = nullptr;
    if (!popup || !popup->ActiveSelf()) return;
    // The screen's own Hide is used only while the popup is active in the hierarchy; under an
    // inactive parent, or without a UiScreen, the object is simply switched off.
    if (UiScreen* screen = popup->GetComponent<UiScreen>(); screen && popup->ActiveInHierarchy())
        screen->Hide();
    else
        popup->SetActive(false);
}

void DailyEventsController::RequiredReferences(ReferenceCheck& check) const {
    check.RequireEach("slots", slots);
    check.Require("dailyCompleteText", dailyCompleteText);
    check.Require("dailyCompleteGO", dailyCompleteGO);
    check.Require("cashInBank", cashInBank);
    check.Require("currentLevel", currentLevel);
}

}  // namespace korvex
