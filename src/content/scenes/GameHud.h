#pragma once

namespace korvex {

class BackToHubPointer;
class GameCells;
class NearestCrowdPointer;
class PurchaseManager;
class UiRect;
struct SettingsPanelHud;

/// What BuildGameHud made that builders after it add to.
struct GameHud {
    NearestCrowdPointer* crowdPointer = nullptr;
    BackToHubPointer* hubPointer = nullptr;

    /// Both edge pointers keep off `element` while it is active: for an always-shown button on a
    /// canvas of its own (the map button). Null is ignored.
    void KeepPointersClearOf(UiRect* element) const;
};

/// The play screen's interface: banked and carried cash, the fuel gauge, progress, the joystick and
/// the drive hint, the missions, the back-to-hub pointer, the button that opens the `settings`
/// panel (whose Escape key yields to the open missions), the lose and pickup screens, the shop
/// screens (the weapon panels go to `purchases`) and the ad overlays.
GameHud BuildGameHud(GameCells& cells, const SettingsPanelHud& settings, PurchaseManager& purchases);

}  // namespace korvex
