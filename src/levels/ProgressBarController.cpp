/*
 * Turns the kill count into the bar's fill and, once that is practically full, reports the level
 * complete and may call in the boss. The boss comes only in the newest unlocked world or in a
 * rematch: the bar's first child pops, and the end of that tween raises the event and hides the
 * child. From then on further kills no longer change the bar.
 */
#include "levels/ProgressBarController.h"

#include <string>

#include "levels/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/ads/AdService.h"
#include "platform/ui/FillImage.h"
#include "zombies/ZombieManager.h"

namespace korvex {

ProgressBarController* ProgressBarController::instance = nullptr;

void ProgressBarController::Awake() { instance = this; }

void ProgressBarController::OnDestroy() {
    // Clears the pointer only if it is still this bar's, so a bar that registered itself in the
    // meantime stays reachable.
    if (instance == this) instance = nullptr;
}

void ProgressBarController::UpdateProgress() {
    if (alreadyCompleted) return;
    const ZombieManager* zombies = ZombieManager::instance;
    if (!zombies || zombies->totalZombies <= 0) {
        // A level without zombies has nothing to clear: the bar stays empty and nothing is reported.
        progressBarFill = 0.0f;
        ShowFill(progressBarFill);
        return;
    }
    // With 100 zombies the divisor is 80: 40 kills give 0.5, 79 give 0.9875 and fall short of
    // kCompleteFill, and 80 give 1. Beyond that the value rises above 1.
    progressBarFill = static_cast<float>(zombies->KillCount()) /
                      (static_cast<float>(zombies->totalZombies) * kClearedShare);
    if (progressBarFill >= kCompleteFill) {
        const int world = currentLevel ? currentLevel->Value() : 0;
        AdService::Instance().ReportProgression(ProgressionStatus::Complete,
                                                "Completed Level: " + std::to_string(world), 0);
        // A rematch round calls its world's boss again, whichever world it is.
        if ((levelsUnlocked && world == levelsUnlocked->Value()) || zombies->IsRematch()) {
            ActivatedBoss();
            alreadyCompleted = true;
            return;
        }
    }
    ShowFill(progressBarFill);
}

void ProgressBarController::ShowFill(float fill) {
    if (!imageFill) return;
    if (!lerpFill) {
        imageFill->SetFillAmount(fill);
        return;
    }
    FillImage* bar = imageFill;
    // Ends the tween still running on this image, so that two tweens do not write its fill at once
    // when kills follow closely.
    Tweens::Kill(bar);
    // Speed based, so lerpFillSpeed is a rate and not a duration: going from 0.25 to 0.75 at speed
    // 1 takes half a second.
    Tweens::To<float>([bar] { return bar->FillAmount(); }, [bar](float value) { bar->SetFillAmount(value); },
                      fill, lerpFillSpeed, bar)
        .SetSpeedBased();
}

void ProgressBarController::ActivatedBoss() {
    Transform* pop = transform().GetChild(0);
    if (!pop) {
        Log::Write("ProgressBarController: the bar has no child to pop; calling the boss at once");
        ActivateBoss();
        return;
    }
    // The tween may outlast this component, so the callback holds a Ref and does nothing once the
    // bar is gone.
    Ref<ProgressBarController> self(this);
    DoPunchScale(*pop, glm::vec3(kPopPunch), kPopSeconds, kPopVibrato, kPopElasticity).OnComplete([self] {
        if (self) self->ActivateBoss();
    });
}

void ProgressBarController::ActivateBoss() {
    const int maxLevels =
        LevelManager::instance ? LevelManager::instance->maxLevels : LevelManager::kDefaultMaxLevels;
    const int unlocked = levelsUnlocked ? levelsUnlocked->Value() : 0;
    const bool rematch = ZombieManager::instance && ZombieManager::instance->IsRematch();
    // With maxLevels at 10, an unlocked value of 9 still raises the event, while 10 raises it only
    // in a rematch. The child is hidden below in both cases.
    if ((unlocked < maxLevels || rematch) && activateBossEvent) activateBossEvent->Invoke();
    if (Transform* pop = transform().GetChild(0)) pop->gameObject().SetActive(false);
}

void ProgressBarController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("imageFill", imageFill);
    check.Require("activateBossEvent", activateBossEvent);
    check.Require("currentLevel", currentLevel);
    check.Require("levelsUnlocked", levelsUnlocked);
}

}  // namespace korvex
