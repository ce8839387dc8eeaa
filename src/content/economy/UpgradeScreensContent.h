#pragma once

namespace korvex {

class GameCells;
class PurchaseManager;
class Transform;
class UiScreen;

/// The upgrade pad's screen: saw quantity and quality, fuel amount and refill, and the equipped
/// vehicle's capacity and speed (their price lists and save keys follow the vehicle type each time
/// the screen opens). Opened by cells.openUpgradesPanelEvent.
UiScreen* BuildUpgradesScreen(Transform& hud, GameCells& cells);

/// The weapons pad's screen: the gun and the rocket launcher, each as its buy panel until bought and
/// as its two upgrades after. Hands its panels and prices to `purchases` and shows the pair its saved
/// flags choose. Opened by cells.openPanelEvent (and openFakePanelEvent).
UiScreen* BuildWeaponsScreen(Transform& hud, GameCells& cells, PurchaseManager& purchases);

}  // namespace korvex
