#pragma once

namespace korvex {

class AdOverlayScreen;
class GameCells;
class GameObject;
class InterstitialManager;
class Transform;
class UiButton;
class UiScreen;

/// What BuildAds made, for the scene wiring and for tests.
struct AdsHud {
    InterstitialManager* manager = nullptr;  // on "Ads", under the caller's parent
    AdOverlayScreen* overlay = nullptr;      // on "Ad Overlay", its own foreground canvas
    UiScreen* panel = nullptr;               // the full-screen rewarded video, hidden while none plays
    UiScreen* card = nullptr;                // the interstitial's card of the game's own
    UiButton* closeButton = nullptr;         // ends what plays early (a video closed early pays nothing)
    GameObject* banner = nullptr;            // the bottom banner strip, shown while the service shows it
};

/// The interstitial pacing and the ad service's overlays drawn in the window.
/// The InterstitialManager goes under `parent` with adsEnabled, currentlyWatchingRV and gameLoading
/// (= gameCurrentlyLoading) bound from `cells`, and two scene listeners beside it: a change of
/// `adsEnabled` runs ChangeAdsEnabled, a change of `currentlyWatchingRV` runs ChangeCurrentlyWatchingRV.
/// The overlays are a screen canvas of their own in the foreground layer, under the loading screen
/// (sort order 50 against its 100) and over the HUD. Nothing else to bind.
AdsHud BuildAds(Transform* parent, GameCells& cells);

}  // namespace korvex
