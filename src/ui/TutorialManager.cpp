/*
 * Runs the tutorial steps as coroutines that freeze the game under a panel, with Update reading
 * the tap that moves things on. StartTutorial opens the fuel step or resumes at a later one; taps
 * lead to the progress-bar step and then the home step, while the stash and upgrade steps are
 * started by calls from outside. The steps share tutorialState, which tells Update what a tap
 * means, and the saved flags, which keep a step from showing again. A sequence has to unfreeze
 * before it waits in game time.
 */
#include "ui/TutorialManager.h"

#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiScreen.h"
#include "ui/ButtonPulse.h"

namespace korvex {

namespace {
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
// A cell that is not set reads as off, so without disableTutorial the tutorial runs.
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }
// Tests that the key exists, whatever its value; the stash and upgrade steps compare the stored
// number with 1 instead.
bool Saved(std::string_view key) { return KeyValueStore::Instance().HasKey(key); }
void Save(std::string_view key) { KeyValueStore::Instance().SetInt(key, 1); }
bool Shown(const GameObject* object) { return object && object->ActiveSelf(); }
}  // namespace

void TutorialManager::Awake() {
    if (KeyValueStore::Instance().GetInt(SaveKeys::kUpgradeCarTutorial) == 1 || IsOn(disableTutorial)) {
        // Makes CheckShowFuelGaugeTutorial return at once; the disabled component below does the
        // same for the stash and upgrade steps, which test Enabled().
        shownFuelTutorialBefore = true;
        SetShown(fuelGauge, true);
        SetShown(progressBar, true);
        SetEnabled(false);
        return;
    }
    // What an earlier launch's steps showed stays shown.
    SetShown(fuelGauge, Saved(SaveKeys::kShownFuelTutorialBefore));
    SetShown(progressBar, Saved(SaveKeys::kShownProgressBarTutorialBefore));
    SetShown(homeButton, false);
}

// Walks the engine's objects on every call, so a wait on it repeats the walk each time it polls. A
// screen under an inactive parent does not count.
bool TutorialManager::ScreenInTheWay() {
    if (AdService::Instance().Overlay() != AdOverlay::None) return true;
    for (GameObject* object : Engine::Get().Objects())
        if (object->ActiveInHierarchy())
            if (const UiScreen* screen = object->GetComponent<UiScreen>(); screen && screen->IsShown()) return true;
    return false;
}

bool TutorialManager::PanelShown() const {
    return Shown(fuelTutorial) || Shown(progressBarTutorial) || Shown(homeButtonTutorial) ||
           Shown(stashCashTutorial) || Shown(upgradeCarTutorial);
}

void TutorialManager::Freeze() { Time::SetTimeScale(kFrozenTimeScale); }
void TutorialManager::Unfreeze() { Time::SetTimeScale(1.0f); }

void TutorialManager::SetHomeButtonSpeed(float speed) {
    if (homeButtonAnimator) homeButtonAnimator->speed = speed;
}

void TutorialManager::CheckShowFuelGaugeTutorial() {
    if (shownFuelTutorialBefore) return;
    // Set before the sequence starts, so a second call during startDelay starts no second copy.
    shownFuelTutorialBefore = true;
    StartSequence(StartTutorial());
}

Sequence TutorialManager::StartTutorial() {
    if (!Enabled()) co_await WaitNextFrame{};
    co_await WaitSeconds(startDelay);
    if (ScreenInTheWay()) co_await WaitUntil([] { return !ScreenInTheWay(); });
    // A later launch goes on from the first step not shown yet.
    if (Saved(SaveKeys::kShownFuelTutorialBefore)) {
        // With the fuel flag saved but not the progress flag, play resumes at the progress bar.
        // With all three flags saved nothing opens and inTutorial stays false.
        if (!Saved(SaveKeys::kShownProgressBarTutorialBefore)) {
            inTutorial = true;
            ShowProgressBarStep();
        } else if (!Saved(SaveKeys::kShownHomeTutorialBefore)) {
            // This sequence adds its own pause: with the default times the home step comes 1.5 +
            // 2.0 = 3.5 game seconds after the start, or later if a screen is in the way.
            StartSequence(OpenHomeButtonTutorial());
        }
        co_return;
    }
    inTutorial = true;
    tutorialState = TutorialState::FuelTutorial;
    // Saved as the panel opens, not when it is tapped away: quitting under the panel still counts
    // as shown, and the next launch goes on with the progress bar.
    Save(SaveKeys::kShownFuelTutorialBefore);
    SetShown(fuelGauge, true);
    SetShown(fuelTutorial, true);
    Freeze();
}

void TutorialManager::Update() {
    if (!inTutorial || !Input::Get().PointerDown()) return;
    // A tap with no panel up changes nothing: it must not lift an advert's or a pause's freeze.
    if (!PanelShown()) return;
    switch (tutorialState) {
        case TutorialState::FuelTutorial:
            // Until ShowProgressBarStep sets the next state, no tap can match this case again, so
            // the sequence is started once.
            tutorialState = TutorialState::NotInTutorial;
            StartSequence(OpenProgressBarTutorial());
            return;
        case TutorialState::ProgressBarTutorial:
            // The state moves on only when the step opens; the tap hides this panel at once, so
            // further taps start no second copy (one would stop at the saved home-step flag).
            StartSequence(OpenHomeButtonTutorial());
            return;
        case TutorialState::HomeButtonTutorial:
            // Without a home button the step explains the pointer home, and a tap goes on.
            if (!IsOn(usingHomeButton)) CloseTutorial();
            return;
        case TutorialState::StashCashTutorial:
        case TutorialState::UpgradeCarTutorial:
            CloseTutorial();
            return;
        default:
            return;
    }
}

Sequence TutorialManager::OpenProgressBarTutorial() {
    SetShown(fuelTutorial, false);
    // Has to come before the wait, which runs on game time: at a scale of 1e-5 the 2 seconds would
    // last 200,000 real ones.
    Unfreeze();
    co_await WaitSeconds(betweenSteps);
    if (ScreenInTheWay()) co_await WaitUntil([] { return !ScreenInTheWay(); });
    ShowProgressBarStep();
}

// Shared by the tap path and the resume in StartTutorial. It checks nothing itself: the caller has
// already waited for other screens to go and made sure inTutorial is true, or the panel could not
// be tapped away.
void TutorialManager::ShowProgressBarStep() {
    tutorialState = TutorialState::ProgressBarTutorial;
    Save(SaveKeys::kShownProgressBarTutorialBefore);
    Freeze();
    SetShown(progressBarTutorial, true);
    SetShown(progressBar, true);
}

// Reached by a tap on the progress-bar panel, or straight from StartTutorial on a later launch,
// when that panel is not up and hiding it changes nothing.
Sequence TutorialManager::OpenHomeButtonTutorial() {
    SetShown(progressBarTutorial, false);
    Unfreeze();
    SetHomeButtonSpeed(1.0f);
    co_await WaitSeconds(betweenSteps);
    if (!IsOn(usingHomeButton)) {
        tutorialState = TutorialState::NotInTutorial;
        co_await WaitNextFrame{};
    }
    if (Saved(SaveKeys::kShownHomeTutorialBefore)) co_return;
    if (ScreenInTheWay()) co_await WaitUntil([] { return !ScreenInTheWay(); });
    if (Saved(SaveKeys::kShownHomeTutorialBefore)) co_return;  // another copy showed it meanwhile
    SetEnabled(true);
    inTutorial = true;
    SetShown(homeButtonTutorial, true);
    // One house on screen, and it answers: the button where the build has one, else the panel
    // explains the pointer home and takes a tap.
    if (IsOn(usingHomeButton)) {
        // Makes up for the frozen clock: 10000 times the 1e-5 time scale gives 0.1 of the normal
        // pace, so the button still visibly moves.
        SetHomeButtonSpeed(kFrozenHomeButtonSpeed);
        SetShown(homeButton, true);
    }
    tutorialState = TutorialState::HomeButtonTutorial;
    Save(SaveKeys::kShownHomeTutorialBefore);
    Freeze();
}

void TutorialManager::CheckCloseHomeTutorial() {
    // The state check keeps a press of the home button from closing a stash or upgrade panel.
    if (tutorialState == TutorialState::HomeButtonTutorial) CloseTutorial();
}

// The fuel panel is not hidden here, since OpenProgressBarTutorial does that. As tutorialState and
// inTutorial keep their values, it is the PanelShown check in Update that stops later taps from
// coming back here.
void TutorialManager::CloseTutorial() {
    SetShown(progressBarTutorial, false);
    SetShown(homeButtonTutorial, false);
    SetShown(stashCashTutorial, false);
    SetShown(upgradeCarTutorial, false);
    Unfreeze();
    SetHomeButtonSpeed(1.0f);
}

void TutorialManager::OpenStashCashTutorial() {
    if (!Enabled() || stashStepQueued || KeyValueStore::Instance().GetInt(SaveKeys::kStashCashTutorial) == 1) return;
    // Covers the time before the saved key is written: two calls while an advert is up start one
    // sequence.
    stashStepQueued = true;
    StartSequence(ShowStashCashStep());
}

void TutorialManager::CheckStashCashTutorialOnReturn(int carriedBills) {
    if (carriedBills > 0) OpenStashCashTutorial();
}

Sequence TutorialManager::ShowStashCashStep() {
    if (ScreenInTheWay()) co_await WaitUntil([] { return !ScreenInTheWay(); });
    // The saved key takes over as the guard a few lines down, with no suspension in between, so no
    // call can slip through.
    stashStepQueued = false;
    tutorialState = TutorialState::StashCashTutorial;
    // Its panel takes a tap even when no opening step ran in this scene: otherwise nothing could
    // close it, and the game would stay frozen for good.
    inTutorial = true;
    KeyValueStore::Instance().SetInt(SaveKeys::kStashCashTutorial, 1);
    Freeze();
    SetShown(stashCashTutorial, true);
    SetShown(bankPointer, true);
}

void TutorialManager::OpenUpgradeTutorial() {
    if (!Enabled() || upgradeStepQueued || KeyValueStore::Instance().GetInt(SaveKeys::kUpgradeCarTutorial) == 1)
        return;
    upgradeStepQueued = true;
    StartSequence(ShowUpgradeStep());
}

Sequence TutorialManager::ShowUpgradeStep() {
    if (ScreenInTheWay()) co_await WaitUntil([] { return !ScreenInTheWay(); });
    upgradeStepQueued = false;
    tutorialState = TutorialState::UpgradeCarTutorial;
    inTutorial = true;  // as for the stash step
    // Awake reads this key, so the next manager created switches itself off, even if some earlier
    // step was never shown.
    KeyValueStore::Instance().SetInt(SaveKeys::kUpgradeCarTutorial, 1);
    Freeze();
    // The upgrade pointer replaces the bank pointer that the stash step left on, since closing a
    // panel does not remove pointers.
    SetShown(bankPointer, false);
    SetShown(upgradeCarTutorialPointer, true);
    SetShown(upgradeCarTutorial, true);
}

// Takes away the pointer but neither hides the panel nor unfreezes; the state set here sends a tap
// on a panel still up to CloseTutorial.
void TutorialManager::FinishUpgradeTutorial() {
    if (!Enabled()) return;
    tutorialState = TutorialState::UpgradeCarTutorial;
    SetShown(upgradeCarTutorialPointer, false);
}

// The code above skips a null object and reads a null cell as off, so a missing reference would
// otherwise show only as a part that never appears.
void TutorialManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fuelGauge", fuelGauge);
    check.Require("progressBar", progressBar);
    check.Require("homeButton", homeButton);
    check.Require("homeButtonAnimator", homeButtonAnimator);
    check.Require("fuelTutorial", fuelTutorial);
    check.Require("progressBarTutorial", progressBarTutorial);
    check.Require("homeButtonTutorial", homeButtonTutorial);
    check.Require("stashCashTutorial", stashCashTutorial);
    check.Require("upgradeCarTutorial", upgradeCarTutorial);
    check.Require("bankPointer", bankPointer);
    check.Require("upgradeCarTutorialPointer", upgradeCarTutorialPointer);
    check.Require("usingHomeButton", usingHomeButton);
    check.Require("disableTutorial", disableTutorial);
}

}  // namespace korvex
