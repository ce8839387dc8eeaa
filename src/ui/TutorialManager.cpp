/*
 * Runs the first-time tutorial as a small state machine: a step shows its panel, records itself in
 * tutorialState and slows game time almost to a stop, and a tap seen by Update picks what follows.
 * The fuel, progress bar and home button steps chain through sequences, while the stash and
 * upgrade steps are opened by calls from outside. Awake decides first: once the tutorial is over
 * it disables the component, and the Enabled() checks then turn the later entry points away. The
 * time scale is shared by the whole game, so a freeze lasts until the next step or CloseTutorial
 * lifts it.
 */
#include "ui/TutorialManager.h"

#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "ui/ButtonPulse.h"

namespace korvex {

namespace {
// An unassigned part is skipped, so a missing panel does not stop the rest of its step.
void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
bool IsOn(const BoolScriptableData* cell) { return cell && cell->Value(); }
}  // namespace

void TutorialManager::Awake() {
    if (KeyValueStore::Instance().GetInt(SaveKeys::kUpgradeCarTutorial) == 1 || IsOn(disableTutorial)) {
        // CheckShowFuelGaugeTutorial tests this flag and not Enabled(), so disabling the component
        // alone would not keep the fuel step from starting.
        shownFuelTutorialBefore = true;
        SetShown(fuelGauge, true);
        SetShown(progressBar, true);
        SetEnabled(false);
        return;
    }
    SetShown(fuelGauge, false);
    SetShown(progressBar, false);
    SetShown(homeButton, false);
}

void TutorialManager::Freeze() { Time::SetTimeScale(kFrozenTimeScale); }
void TutorialManager::Unfreeze() { Time::SetTimeScale(1.0f); }

void TutorialManager::SetHomeButtonSpeed(float speed) {
    if (homeButtonAnimator) homeButtonAnimator->speed = speed;
}

void TutorialManager::CheckShowFuelGaugeTutorial() {
    if (shownFuelTutorialBefore) return;
    // Set before the sequence starts, because that sequence waits first: a second call during
    // startDelay would otherwise start another copy.
    shownFuelTutorialBefore = true;
    StartSequence(StartTutorial());
}

Sequence TutorialManager::StartTutorial() {
    if (!Enabled()) co_await WaitNextFrame{};
    co_await WaitSeconds(startDelay);
    // Update ignores taps until this is set; without it the fuel panel could not be dismissed.
    inTutorial = true;
    tutorialState = TutorialState::FuelTutorial;
    SetShown(fuelGauge, true);
    SetShown(fuelTutorial, true);
    Freeze();
}

void TutorialManager::Update() {
    if (!inTutorial || !Input::Get().PointerDown()) return;
    switch (tutorialState) {
        case TutorialState::FuelTutorial:
            // Cleared at once, so that taps during the wait in OpenProgressBarTutorial fall
            // through to the default case and do not start it again.
            tutorialState = TutorialState::NotInTutorial;
            StartSequence(OpenProgressBarTutorial());
            return;
        case TutorialState::ProgressBarTutorial:
            // The state moves on only when the step opens: a quick second tap starts another copy,
            // which stops at the saved home-step flag.
            StartSequence(OpenHomeButtonTutorial());
            return;
        case TutorialState::StashCashTutorial:
        case TutorialState::UpgradeCarTutorial:
            CloseTutorial();
            return;
        // The home-button step lands here too: a tap elsewhere does not close it, only
        // CheckCloseHomeTutorial does.
        default:
            return;
    }
}

Sequence TutorialManager::OpenProgressBarTutorial() {
    SetShown(fuelTutorial, false);
    // Has to come before the wait, which counts seconds of play: at the frozen scale 2 seconds
    // would last 2 / 0.00001 = 200,000 real seconds.
    Unfreeze();
    co_await WaitSeconds(betweenSteps);
    tutorialState = TutorialState::ProgressBarTutorial;
    Freeze();
    SetShown(progressBarTutorial, true);
    SetShown(progressBar, true);
}

Sequence TutorialManager::OpenHomeButtonTutorial() {
    SetShown(progressBarTutorial, false);
    Unfreeze();
    SetHomeButtonSpeed(1.0f);
    co_await WaitSeconds(betweenSteps);
    if (!IsOn(usingHomeButton)) {
        tutorialState = TutorialState::NotInTutorial;
        co_await WaitNextFrame{};
    }
    KeyValueStore& store = KeyValueStore::Instance();
    // The progress panel is already hidden and time already runs normally, so returning here
    // simply lets play go on.
    if (store.HasKey(SaveKeys::kShownHomeTutorialBefore)) co_return;
    SetEnabled(true);
    inTutorial = true;
    // Offsets the slowed clock so the button still visibly pulses: 10000 * 0.00001 = 0.1 of normal
    // speed.
    SetHomeButtonSpeed(kFrozenHomeButtonSpeed);
    SetShown(homeButtonTutorial, true);
    SetShown(homeButton, true);
    tutorialState = TutorialState::HomeButtonTutorial;
    store.SetInt(SaveKeys::kShownHomeTutorialBefore, 1);
    Freeze();
}

void TutorialManager::CheckCloseHomeTutorial() {
    // The check keeps a press of the home button during another step from closing that step's
    // panel and unfreezing the game.
    if (tutorialState == TutorialState::HomeButtonTutorial) CloseTutorial();
}

// Must work when the panels are already hidden: the state stays, so later taps after the stash or
// upgrade step come here again.
void TutorialManager::CloseTutorial() {
    SetShown(progressBarTutorial, false);
    SetShown(homeButtonTutorial, false);
    SetShown(stashCashTutorial, false);
    SetShown(upgradeCarTutorial, false);
    Unfreeze();
    SetHomeButtonSpeed(1.0f);
}

void TutorialManager::OpenStashCashTutorial() {
    if (!Enabled()) return;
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
    if (!Enabled()) return;
    tutorialState = TutorialState::UpgradeCarTutorial;
    inTutorial = true;  // as for the stash step
    // Saved on opening, so the next Awake treats the tutorial as over even if nothing was bought.
    // The component stays enabled for now, which lets FinishUpgradeTutorial still remove the
    // pointer.
    KeyValueStore::Instance().SetInt(SaveKeys::kUpgradeCarTutorial, 1);
    Freeze();
    // CloseTutorial leaves the pointers alone, so the bank pointer stays up after its panel closes
    // and goes away here.
    SetShown(bankPointer, false);
    SetShown(upgradeCarTutorialPointer, true);
    SetShown(upgradeCarTutorial, true);
}

void TutorialManager::FinishUpgradeTutorial() {
    if (!Enabled()) return;
    tutorialState = TutorialState::UpgradeCarTutorial;
    SetShown(upgradeCarTutorialPointer, false);
}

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
