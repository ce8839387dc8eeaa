#pragma once

namespace korvex {

class GameCells;
class GameObject;
class ScreenHotkey;
class ToggleHaptics;
class ToggleSound;
class Transform;
class UiButton;
class UiImage;
class UiScreen;

/// What BuildSettingsPanel made, for the HUD's settings button and for tests.
struct SettingsPanelHud {
    GameObject* root = nullptr;   // "Settings": stays active; holds the two toggles and the Escape key
    UiScreen* panel = nullptr;    // hidden until opened
    UiImage* card = nullptr;      // the panel's card; a tap anywhere else closes the panel
    UiButton* outside = nullptr;  // the dimmed backdrop around the card
    UiButton* closeButton = nullptr;
    UiButton* soundButton = nullptr;  // faces "On" / "Off" below it
    UiButton* hapticsButton = nullptr;
    ToggleSound* sound = nullptr;
    ToggleHaptics* haptics = nullptr;
    ScreenHotkey* escape = nullptr;
};

namespace SettingsPanelLayout {
/// Sort order of the panel's canvas: above the play screen and its lose screen, below the ads.
inline constexpr int kCanvasSortOrder = 30;
}  // namespace SettingsPanelLayout

/// The settings panel on a canvas of its own: the sound and haptics switches with their saved
/// state (the toggles load "SoundOn" and "HapticsOn" as they wake, writing "True" on a first start),
/// a close button, Escape to open and close it, and a tap outside the card to close it. The card
/// fits every window from 640 x 360 to 1920 x 1080 and portrait phones, clear of the ad banner.
/// Build it before anything that plays a sound as it wakes, so a saved "False" silences it.
/// Cells used: soundOn, hapticsOn.
SettingsPanelHud BuildSettingsPanel(GameCells& cells);

/// The HUD's round settings button, under `hud`, that opens `panel`.
UiButton* BuildSettingsButton(Transform& hud, UiScreen& panel);

}  // namespace korvex
