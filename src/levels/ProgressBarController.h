#pragma once
#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"

namespace korvex {

class FillImage;

/// Fills the level's progress bar from the kill count. Full means 80 % of the zombies present at
/// the start are dead; in the newest unlocked world the bar then pops, hides and calls in the boss.
class ProgressBarController : public Component {
public:
    static ProgressBarController* instance;

    /// Share of the level's zombies that fills the bar.
    static constexpr float kClearedShare = 0.8f;
    /// Fill at which the level counts as cleared.
    static constexpr float kCompleteFill = 0.99f;
    // The pop of the bar's first child.
    static constexpr float kPopPunch = 0.1f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr int kPopVibrato = 10;
    static constexpr float kPopElasticity = 1.0f;

    // Authored
    FillImage* imageFill = nullptr;
    /// Raised to call in the boss.
    ScriptableEvent* activateBossEvent = nullptr;
    /// Animate the bar instead of setting it.
    bool lerpFill = false;
    /// Fill units per second while animating.
    float lerpFillSpeed = 1.0f;

    // Cells
    IntScriptableData* currentLevel = nullptr;
    IntScriptableData* levelsUnlocked = nullptr;

    // Run-time state
    /// Last computed progress; 1 means 80 % of the zombies killed. 0 in a level without zombies.
    float progressBarFill = 0.0f;
    /// The boss has been called in; the bar no longer follows the kills.
    bool alreadyCompleted = false;

    void Awake() override;
    void OnDestroy() override;

    /// Called by the zombie registry at every change of its kill count.
    void UpdateProgress();
    /// Runs when the pop ends: calls in the boss while boss worlds are left, and hides the pop.
    void ActivateBoss();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void ActivatedBoss();
    void ShowFill(float fill);
};

}  // namespace korvex
