#pragma once

namespace korvex {

class GameCells;
class PurchaseManager;
struct SettingsPanelHud;

/// The play screen's interface: banked and carried cash, the fuel gauge, progress, the joystick and
/// the drive hint, the missions, the back-to-hub pointer, the button that opens the `settings`
/// panel (whose Escape key yields to the open missions), the lose and pickup screens, the shop
/// screens (the weapon panels go to `purchases`) and the ad overlays.
void BuildGameHud(GameCells& cells, const SettingsPanelHud& settings, PurchaseManager& purchases);

}  // namespace korvex
