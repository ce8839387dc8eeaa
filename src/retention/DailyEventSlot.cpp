/*
 * Copies one mission's state into the widgets of its row, on enable and whenever a caller asks.
 * The mission is not watched for changes, so whoever alters it must call LoadDataIntoUI
 * afterwards.
 */
#include "retention/DailyEventSlot.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyEvent.h"

namespace korvex {

void DailyEventSlot::OnEnable() { LoadDataIntoUI(); }

void DailyEventSlot::LoadDataIntoUI() {
    const DailyEvent* mission = dailyEventMission.get();
    if (objectiveText) objectiveText->SetText(mission ? mission->Name() : std::string());
    if (rewardAmount) rewardAmount->SetText(mission ? std::to_string(mission->rewardAmount) : std::string());
    if (progressFill) progressFill->SetFillAmount(mission ? mission->ProgressFraction() : 0.0f);
    if (progressText) {
        std::string text;
        if (mission) {
            const int target = std::max(mission->amountToComplete, 0);
            // With a target of 10, 4 left reads "6/10". A completed mission reads "10/10" whatever
            // remainder it carries, in step with ProgressFraction.
            const int done = mission->dailyEventCompleted
                                 ? target
                                 : std::clamp(target - mission->amountToCompleteRuntime, 0, target);
            text = std::to_string(done) + "/" + std::to_string(target);
        }
        progressText->SetText(std::move(text));
    }
    // Both are set either way: after a fresh draw an open mission must not keep an old check mark.
    const bool completed = mission && mission->dailyEventCompleted;
    if (checkMark) checkMark->SetActive(completed);
    // A row without a mission counts as not completed, so its reward object stays active with an
    // empty text.
    if (rewardAmountGO) rewardAmountGO->SetActive(!completed);
}

}  // namespace korvex
