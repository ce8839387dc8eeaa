#pragma once
#include <memory>

#include "platform/Component.h"

namespace korvex {

class DailyEvent;
class FillImage;
class GameObject;
class TextLabel;

/// One row of the daily missions panel: the mission's text, its reward, its progress and, once
/// completed, a check mark in place of the reward.
class DailyEventSlot : public Component {
public:
    // Authored (any may be null: that part of the row is skipped)
    TextLabel* objectiveText = nullptr;
    GameObject* checkMark = nullptr;
    GameObject* rewardAmountGO = nullptr;  // holds the reward display
    TextLabel* rewardAmount = nullptr;
    FillImage* progressFill = nullptr;  // share of the mission done
    TextLabel* progressText = nullptr;  // "done/amount"

    // Run-time state
    /// The mission this row holds; set by DailyEventsController, null while none is drawn.
    std::shared_ptr<DailyEvent> dailyEventMission;

    void OnEnable() override;
    /// Shows the mission's text, reward and progress; a completed mission shows the check mark
    /// instead of the reward, an open one the reward without the check mark.
    void LoadDataIntoUI();
};

}  // namespace korvex
