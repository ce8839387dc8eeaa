#pragma once
#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class ButtonPulse;
class GameObject;

/// The first-time tutorial: five steps (the fuel gauge, the level progress bar, the home button,
/// stashing cash, buying an upgrade), each freezing the game under an explanation panel until a tap
/// or the player's action. The gauge, the bar and the home button stay hidden until their step. Each
/// step shows once across launches (its saved flag), and a step waits while another panel (its own
/// or any other screen, an advert) is up, so two never stack. It is over for good once the upgrade
/// step has been opened ("UpgradeCarTutorial" = 1), or switched off by the console's
/// `disableTutorial`. No static instance: every operation is bound in the scene.
class TutorialManager : public Component {
public:
    enum class TutorialState {
        NotInTutorial = 0,
        FuelTutorial = 1,
        ProgressBarTutorial = 2,
        HomeButtonTutorial = 3,
        StashCashTutorial = 4,
        UpgradeCarTutorial = 5,
    };
    /// The time scale of a frozen game: not 0, so the clock still creeps.
    static constexpr float kFrozenTimeScale = 1e-5f;
    /// The home button's animation speed while frozen: a tenth of its normal pace.
    static constexpr float kFrozenHomeButtonSpeed = 10000.0f;

    // Authored: the play screen's parts, the five panels and the two pointers
    GameObject* fuelGauge = nullptr;
    GameObject* progressBar = nullptr;
    GameObject* homeButton = nullptr;
    ButtonPulse* homeButtonAnimator = nullptr;
    GameObject* fuelTutorial = nullptr;
    GameObject* progressBarTutorial = nullptr;
    GameObject* homeButtonTutorial = nullptr;
    GameObject* stashCashTutorial = nullptr;
    GameObject* upgradeCarTutorial = nullptr;
    GameObject* bankPointer = nullptr;
    GameObject* upgradeCarTutorialPointer = nullptr;
    float startDelay = 1.5f;    // seconds from the start of play to the fuel step
    float betweenSteps = 2.0f;  // seconds of play between a tap and the next step

    // Cells
    BoolScriptableData* usingHomeButton = nullptr;
    BoolScriptableData* disableTutorial = nullptr;

    // Run-time state
    bool shownFuelTutorialBefore = false;  // the fuel step was started since creation (not saved)
    bool inTutorial = false;               // taps advance the tutorial
    TutorialState tutorialState = TutorialState::NotInTutorial;

    void Awake() override;
    void Update() override;

    /// Starts the tutorial, at most once per manager (bound to the start of play): the first step not
    /// shown on an earlier launch, of the fuel, progress-bar and home steps.
    void CheckShowFuelGaugeTutorial();
    /// Opens the stash step once (saved); waits while another panel is up.
    void OpenStashCashTutorial();
    /// Opens the stash step when the vehicle comes into the hub carrying `carriedBills` (1 or more),
    /// so a player who never fills the stack learns banking too.
    void CheckStashCashTutorialOnReturn(int carriedBills);
    /// Opens the upgrade step once and saves the tutorial as over; waits while another panel is up.
    void OpenUpgradeTutorial();
    /// Removes the upgrade pointer (bound to the first upgrade bought).
    void FinishUpgradeTutorial();
    /// Closes the home-button step (bound to the home button).
    void CheckCloseHomeTutorial();
    /// Hides every step's panel and unfreezes; the state and the pointers stay.
    void CloseTutorial();

    Sequence StartTutorial();
    Sequence OpenProgressBarTutorial();
    Sequence OpenHomeButtonTutorial();

    /// True while a panel is up that a step must not open over: a tutorial panel, any other shown
    /// screen (the welcome back, a shop, the survivor choice) or an advert.
    static bool ScreenInTheWay();

    void RequiredReferences(ReferenceCheck& check) const override;

private:
    static void Freeze();
    static void Unfreeze();
    void SetHomeButtonSpeed(float speed);
    bool PanelShown() const;
    void ShowProgressBarStep();
    Sequence ShowStashCashStep();
    Sequence ShowUpgradeStep();

    bool stashStepQueued = false;
    bool upgradeStepQueued = false;
};

}  // namespace korvex
