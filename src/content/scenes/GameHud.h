#pragma once

namespace korvex {

class GameCells;
class PurchaseManager;
class UiScreen;

/// The play screen's interface: banked cash, the fuel gauge, progress, the joystick, the missions,
/// the back-to-hub pointer, the button that opens `settings`, the lose and pickup screens, the shop
/// screens (the weapon panels go to `purchases`) and the ad overlays.
void BuildGameHud(GameCells& cells, UiScreen& settings, PurchaseManager& purchases);

}  // namespace korvex
