#include "ui/VictoryBanner.h"

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

void VictoryBanner::Show(const std::string& reward) {
    running.Stop();
    if (rewardLabel) rewardLabel->SetText(reward);
    if (screen) screen->Show();
    running = StartSequence(HoldThenHide());
}

Sequence VictoryBanner::HoldThenHide() {
    co_await WaitSeconds(holdSeconds);
    if (screen) {
        screen->Hide();
        // The fade runs on real time; the next screen comes in only once this one is gone.
        co_await WaitRealSeconds(screen->duration);
    }
    onFinished.Raise();
}

void VictoryBanner::RequiredReferences(ReferenceCheck& check) const {
    check.Require("screen", screen);
    check.Require("rewardLabel", rewardLabel);
}

}  // namespace korvex
