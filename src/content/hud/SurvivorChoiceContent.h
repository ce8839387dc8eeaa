#pragma once
#include <vector>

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
/// `madeSurvivorChoice` hides the panel and lets the vehicle drive again. The `outOfTheWay` HUD
/// parts (where the close-up shows the survivor) hide while the choice is open, and those that were
/// shown come back after it.
SurvivorChoiceHud BuildSurvivorChoiceScreen(Transform& hudParent, GameCells& cells,
                                            const std::vector<GameObject*>& outOfTheWay = {});

}  // namespace korvex
