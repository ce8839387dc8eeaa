#pragma once
#include <string>

#include "ui/UIManager.h"

namespace korvex {

class GameCells;
class GameObject;
class TextLabel;
class Transform;
class UiButton;
class UiScreen;

/// What BuildLoseScreen made, for the scene wiring and for tests.
struct LoseScreenHud {
    GameObject* root = nullptr;  // "Lose Screen": stays active, holds the listeners
    UiScreen* panel = nullptr;   // hidden until the run fails
    TextLabel* title = nullptr;     // "You Died!" or "Ran Out Of Gas!"
    TextLabel* lostCash = nullptr;  // "-" and half the stacked bills
    UiButton* goOnButton = nullptr;
    UIManager* texts = nullptr;  // on the root: writes the title and the lost cash
};

namespace LoseScreenTexts {
inline constexpr const char* kKilled = UIManager::kKilledByBossText;
inline constexpr const char* kRanOutOfGas = UIManager::kRanOutOfGasText;
/// "-" followed by half of `stackedBills`, rounded down: what going on will cost.
std::string LostCash(int stackedBills);
}  // namespace LoseScreenTexts

/// The lose screen, under `hudParent` (a screen canvas; null makes a canvas of its own), and the
/// scene listeners that run it, all on its root. They call the vehicle through
/// KorvexController::instance and PlayerTopDownDrivingController::instance at the moment of use:
///   `diedByBoss` -> title "You Died!"; `ranOutOfGas` -> title "Ran Out Of Gas!" and KillPlayerNow
///   (so that going on costs half the stack there too); `killPlayer` or `ranOutOfGas` -> the
///   lost-cash text, computed before the revival, driving stopped, and the panel shown; with the
///   console's `disableFailScreen` on, the run goes on by itself a moment later instead.
///   Go On -> RevivePlayerFromDeath, ResetGameplayToBase, `outOfFuel` false, driving enabled, panel hidden.
/// KillPlayerNow after a killer is the vehicle wiring's (WireKorvexControllerEvents). Cells used:
/// killPlayer, diedByBoss, ranOutOfGas, outOfFuel, disableFailScreen.
LoseScreenHud BuildLoseScreen(Transform* hudParent, GameCells& cells);

}  // namespace korvex
