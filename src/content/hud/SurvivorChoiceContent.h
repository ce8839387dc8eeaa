#pragma once

namespace korvex {

class GameCells;
class GameObject;
class Transform;
class UiButton;
class UiScreen;

/// What BuildSurvivorChoiceScreen made, for the scene wiring and for tests.
struct SurvivorChoiceHud {
    GameObject* root = nullptr;  // "Survivor Choice Screen": stays active, holds the listeners
    UiScreen* panel = nullptr;   // shown while a choice is open
    UiButton* saveButton = nullptr;
    UiButton* leaveButton = nullptr;
};

/// The rescue choice, under `hudParent`: `initiateSurvivorChoice` stops the vehicle and shows the
/// panel; "Save" and "Leave" call ChooseToSave / ChooseToLeave on the stand the vehicle entered
/// last (KorvexController::instance->currentSurvivorStandController, at the moment of the press);
/// `madeSurvivorChoice` hides the panel and lets the vehicle drive again.
SurvivorChoiceHud BuildSurvivorChoiceScreen(Transform& hudParent, GameCells& cells);

}  // namespace korvex
