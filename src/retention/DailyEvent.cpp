/*
 * Keeps one mission's countdown, which starts at amountToComplete and is read back as the share
 * already done.
 */
#include "retention/DailyEvent.h"

#include <algorithm>

namespace korvex {

DailyEvent::DailyEvent(std::string name, DailyEventType type, int amountToComplete, int rewardAmount)
    : Object(std::move(name)),
      rewardAmount(rewardAmount),
      dailyEventType(type),
      amountToComplete(amountToComplete) {
    ResetRuntimeState();
}

void DailyEvent::ResetRuntimeState() {
    dailyEventCompleted = false;
    amountToCompleteRuntime = amountToComplete;
}

float DailyEvent::ProgressFraction() const {
    if (dailyEventCompleted || amountToComplete <= 0) return 1.0f;
    // The clamp keeps the result within 0..1: with 10 to complete, 4 left gives 0.6 and -2 left
    // counts as 0.
    const int remaining = std::clamp(amountToCompleteRuntime, 0, amountToComplete);
    return static_cast<float>(amountToComplete - remaining) / static_cast<float>(amountToComplete);
}

}  // namespace korvex
