#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

/// Turns vibration requests into haptic impacts, dropping those that arrive within the lock-out
/// after the last one, and obeys the player's setting. One per scene.
class HapticsController : public Component {
public:
    static HapticsController* instance;

    // Authored
    float hapticResetTime = 0.15f;  // seconds of lock-out after each vibration

    // Cells
    BoolScriptableData* hapticsOn = nullptr;

    // Run-time state
    bool hapticsEnabled = false;
    bool performingHaptic = false;

    void Awake() override;
    void OnDestroy() override;

    /// A zombie killed, a boss limb destroyed.
    void PlayLightHaptic();
    /// A purchase.
    void PlayMediumHaptic();
    /// Copies the setting into the cached flag; bound to changes of `hapticsOn`.
    void SetHapticsEnabled();
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void Play(bool light);
    Sequence ResetHaptic();
};

}  // namespace korvex
