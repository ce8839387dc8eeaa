#pragma once
#include <memory>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "retention/DailyEvent.h"

namespace korvex {

class DailyEventSlot;
class GameObject;
class TextLabel;

/// The player's three daily missions: drawn from the configured list on the first creation of a new
/// local day, advanced by single reports of progress from anywhere in the game, paid into the bank
/// when completed. Saved under the daily-event keys of SaveKeys.h. One per scene.
class DailyEventsController : public Component {
public:
    static DailyEventsController* instance;

    // Authored
    /// The mission rows, index 0 .. SaveKeys::kDailyEventSlots - 1; a missing row has no mission.
    std::vector<DailyEventSlot*> slots;
    /// The configured missions, at least one per slot; saves refer to positions in this list.
    std::vector<std::shared_ptr<DailyEvent>> allDailyEventTypes;
    TextLabel* dailyCompleteText = nullptr;  // the popup's title
    GameObject* dailyCompleteGO = nullptr;   // the completion popup (a UiScreen on it fades it)
    float popupSeconds = 3.0f;               // game seconds the popup stays up

    // Cells
    IntScriptableData* cashInBank = nullptr;    // paid into, and saved, on completion
    IntScriptableData* currentLevel = nullptr;  // zero-based; no progress counts in level 0

    /// Reads the saved missions, or draws new ones when the saved date is not today.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// One unit of progress of `type` for every open mission of that type. Ignored while this
    /// component is disabled and in the first level.
    void IncreaseDailyEventAmountDone(DailyEventType dailyEventType);
    /// Draws three distinct missions with fresh progress, saves them with today's date.
    void LoadInDailyEvents();
    /// Refreshes every row.
    void LoadDataIntoUI();
    /// Pays and saves a completed mission, then shows the popup if this object is active in the
    /// scene. A mission already marked completed is not paid again.
    void CompletedDailyEvent(DailyEvent& dailyEvent);
    /// Hides the popup after `popupSeconds`.
    Sequence DisableDailyEvent();

    /// The mission held by row `slot`, or null.
    DailyEvent* MissionAt(int slot) const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    int SlotCount() const;
    DailyEventSlot* SlotAt(int slot) const;
    /// False, with one log line, when the saved positions cannot be restored from this list.
    bool SavedPositionsAreUsable() const;
    /// Moves the game's shared random source by the same amount at every creation.
    void KeepSharedSourceInStep() const;
    void RestoreSavedMissions();
    void ShowPopup(const DailyEvent& dailyEvent);
    void HidePopup();

    SequenceHandle popupTimer;
    Ref<GameObject> shownPopup;  // the popup this controller put up and has not yet taken down
};

}  // namespace korvex
