#pragma once

namespace korvex {

class GameCells;
class GameObject;
class GamePause;
class InterfaceScaleSetting;
class ScreenHotkey;
class ToggleHaptics;
class ToggleSound;
class Transform;
class UiButton;
class UiImage;
class UiScreen;

/// What BuildSettingsPanel made, for the HUD's settings button and for tests.
struct SettingsPanelHud {
    GameObject* root = nullptr;   // "Settings": stays active; holds the settings, the keys and the focus listener
    UiScreen* panel = nullptr;    // hidden until opened
    GamePause* pause = nullptr;   // on the panel: the game clock stands while it is open
    UiImage* card = nullptr;      // the panel's card; a tap anywhere else closes the panel
    UiButton* outside = nullptr;  // the dimmed backdrop around the card
    UiButton* closeButton = nullptr;
    UiButton* resumeButton = nullptr;
    UiButton* quitButton = nullptr;
    UiButton* soundButton = nullptr;  // faces "On" / "Off" below it, as for every switch
    UiButton* hapticsButton = nullptr;
    UiButton* fullscreenButton = nullptr;
    UiButton* colourVisionButton = nullptr;
    UiButton* scaleSmaller = nullptr;  // the interface scale's "-" and "+"
    UiButton* scaleLarger = nullptr;
    ToggleSound* sound = nullptr;
    ToggleHaptics* haptics = nullptr;
    InterfaceScaleSetting* interfaceScale = nullptr;
    ScreenHotkey* escape = nullptr;
};

namespace SettingsPanelLayout {
/// Sort order of the panel's canvas: above the play screen and its lose screen, below the ads.
inline constexpr int kCanvasSortOrder = 30;
}  // namespace SettingsPanelLayout

/// Store keys of the pause menu's own switches, text "True"/"False", absent = "False". (The
/// interface scale's key is InterfaceScaleSetting::kKey.)
namespace SettingsKeys {
inline constexpr const char* kFullscreen = "Fullscreen";
inline constexpr const char* kColourVision = "ColourVision";
}  // namespace SettingsKeys

/// The pause menu on a canvas of its own, over a game whose clock stands while it is open: resume,
/// the sound and haptics switches with their saved state (the toggles load "SoundOn" and "HapticsOn"
/// as they wake, writing "True" on a first start), fullscreen, colour vision (signal colours in
/// blue/orange), the interface scale (75..150 %), and quit. Escape or the gamepad's start button
/// opens and closes it, a lost window focus opens it (neither opens it while the game is loading),
/// and the close and resume buttons or a tap outside the card close it. The card shrinks to fit every window from 640 x 360 to 3840 x 2160 and
/// portrait phones at any interface scale, clear of the ad banner.
/// Build it before anything that plays a sound as it wakes, so a saved "False" silences it.
/// Cells used: soundOn, hapticsOn, fullscreen, colourVision, interfaceScale; event windowLostFocus.
SettingsPanelHud BuildSettingsPanel(GameCells& cells);

/// The HUD's round settings button, under `hud`, that opens `panel`.
UiButton* BuildSettingsButton(Transform& hud, UiScreen& panel);

}  // namespace korvex
