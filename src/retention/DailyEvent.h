#pragma once
#include <string>

#include "platform/Object.h"
#include "retention/DailyEventType.h"

namespace korvex {

/// One configured daily mission. Its name is the text the player reads, in the missions panel and as
/// the completion popup's title.
class DailyEvent : public Object {
public:
    using DailyEventType = korvex::DailyEventType;

    /// Starts with fresh run-time state, as a loaded mission does.
    DailyEvent(std::string name, DailyEventType type, int amountToComplete, int rewardAmount);

    // Authored
    int rewardAmount = 0;  // cash added to the bank on completion
    DailyEventType dailyEventType = DailyEventType::KillXZombies;
    int amountToComplete = 1;  // units that complete the mission

    // Run-time state
    bool dailyEventCompleted = false;
    /// Units still missing; below 0 only in saves written by older builds.
    int amountToCompleteRuntime = 0;

    /// Not completed, with the full amount to go: the state of a freshly drawn mission.
    void ResetRuntimeState();
    /// 0..1 of the mission done; a mission with nothing to do counts as done.
    float ProgressFraction() const;
};

}  // namespace korvex
