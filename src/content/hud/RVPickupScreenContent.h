#pragma once

namespace korvex {

class GameCells;
class GameObject;
class RVCollectibleController;
class TextLabel;
class Transform;
class UiButton;
class UiScreen;

/// What BuildRVPickupScreen made, for the scene wiring and for tests.
struct RVPickupScreenHud {
    GameObject* root = nullptr;  // "RV Pickup Screen": stays active, holds the controller and listeners
    RVCollectibleController* controller = nullptr;
    UiScreen* panel = nullptr;  // hidden until a pickup is touched
    TextLabel* description = nullptr;
    UiButton* freeButton = nullptr;   // "Collect": the first pickup of a kind
    UiButton* watchButton = nullptr;  // "Watch Video": the later ones
    UiButton* closeButton = nullptr;  // "No Thanks": closes without a boost
};

/// The rewarded-video pickup screen and the RVCollectibleController behind it, under `hudParent` (a
/// screen canvas; null makes a canvas of its own). Bound here from `cells`: rvName, adsAvailable,
/// currentlyWatchingRV, cashInBank, initiateRVPickupBoost, closeRVPickupScreen. Scene listeners on the
/// root: `pickedUpRVPickup` opens the panel (the free button shown, the video button hidden, as for a
/// kind never taken before); `closeRVPickupScreen` hides it and ends the offer; `adsAvailable` makes the
/// video button pressable. The buttons call CollectForFree, WatchRVForPickup, and raise
/// `closeRVPickupScreen`. The vehicle's own reaction to that event (CloseRVCollectibleScreen) is the
/// vehicle wiring's (WireKorvexControllerEvents).
RVPickupScreenHud BuildRVPickupScreen(Transform* hudParent, GameCells& cells);

}  // namespace korvex
