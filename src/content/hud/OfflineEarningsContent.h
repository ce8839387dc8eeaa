#pragma once

namespace korvex {

class GameCells;
class GameObject;
class OfflineRewardsController;
class TextLabel;
class Transform;
class UiButton;
class UiScreen;

/// What BuildOfflineEarnings made, for the scene wiring and for tests.
struct OfflineEarningsHud {
    GameObject* root = nullptr;   // "Offline Earnings": stays active, holds the controller
    UiScreen* screen = nullptr;   // hidden until a start pays something
    TextLabel* amount = nullptr;  // "+" and the amount
    UiButton* collectButton = nullptr;
    OfflineRewardsController* controller = nullptr;
};

/// The offline-earnings screen ("While you were away", "+" and the amount, a Collect button that
/// closes it) under `hud`, and the OfflineRewardsController that fills it at start and records the
/// quit. Cells bound from `cells`: cashInBank, amountToForceAddOnEnable, forceEnableIdleEarnings.
OfflineEarningsHud BuildOfflineEarnings(Transform& hud, GameCells& cells);

}  // namespace korvex
