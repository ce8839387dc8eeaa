#pragma once

namespace korvex {

class GameCells;
class GameObject;
class Transform;
class TutorialManager;
class UiButton;

/// The play screen's parts the tutorial hides until their step.
struct TutorialTargets {
    GameObject* fuelGauge = nullptr;
    GameObject* progressBar = nullptr;
};

/// What BuildTutorial made, for tests.
struct TutorialHud {
    TutorialManager* manager = nullptr;
    UiButton* homeButton = nullptr;
};

/// The first-time tutorial under `hud`: its five panels (short texts by the part they explain), the
/// markers over the bank and over the upgrade pad, the home button with its pulse, and the
/// TutorialManager that runs them, bound here:
///   `triggerUITransition` (play starts as the loading screen lifts) -> CheckShowFuelGaugeTutorial;
///   the vehicle's `openStashCashTutorail` -> OpenStashCashTutorial; its `openUpgradeTutorialEvent`
///   -> OpenUpgradeTutorial; `upgradeBought` -> FinishUpgradeTutorial; the home button ->
///   CheckCloseHomeTutorial; `inHubArea` turning true -> CheckStashCashTutorialOnReturn with the
///   bills the vehicle carries.
/// The home button shows only in builds with `usingHomeButton`. Build it after the parts it hides.
TutorialHud BuildTutorial(Transform& hud, GameCells& cells, const TutorialTargets& targets);

}  // namespace korvex
