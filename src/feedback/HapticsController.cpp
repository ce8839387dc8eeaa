/*
 * Lets one vibration through at a time: Play tests the cached setting and the lock-out flag,
 * fires, then starts a timed sequence that clears the flag.
 */
#include "feedback/HapticsController.h"

#include "platform/ReferenceCheck.h"
#include "platform/haptics/HapticsService.h"

namespace korvex {

HapticsController* HapticsController::instance = nullptr;

void HapticsController::Awake() {
    instance = this;
    SetHapticsEnabled();
}

void HapticsController::OnDestroy() {
    // The test keeps a newer instance registered when an older one is destroyed after it.
    if (instance == this) instance = nullptr;
}

void HapticsController::SetHapticsEnabled() { hapticsEnabled = hapticsOn && hapticsOn->Value(); }

void HapticsController::PlayLightHaptic() { Play(true); }

void HapticsController::PlayMediumHaptic() { Play(false); }

void HapticsController::Play(bool light) {
    // Requests during the lock-out are dropped, not queued: at 0.15 s, one arriving after 0.1 s is
    // lost.
    if (!hapticsEnabled || performingHaptic) return;
    performingHaptic = true;
    HapticsService::Instance().Play(light ? HapticImpact::Light : HapticImpact::Medium);
    StartSequence(ResetHaptic());
}

Sequence HapticsController::ResetHaptic() {
    co_await WaitSeconds(hapticResetTime);
    performingHaptic = false;
}

void HapticsController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("hapticsOn", hapticsOn);
}

}  // namespace korvex
