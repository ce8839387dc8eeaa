#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// Shows an interstitial every `timeTillAd` seconds of play while ads are on, holds that clock while
/// a rewarded video's reward is being handed out, restarts it after every rewarded video, and keeps
/// a banner at the bottom of the screen while ads are on. One per scene.
class InterstitialManager : public Component {
public:
    static InterstitialManager* instance;

    static constexpr float kDefaultTimeTillAd = 120.0f;  // seconds
    static constexpr const char* kInterstitialPlacement = "interstial_120";

    // Authored tuning
    float timeTillAd = kDefaultTimeTillAd;  // seconds of play between interstitials

    // Cells
    BoolScriptableData* adsEnabled = nullptr;
    BoolScriptableData* currentlyWatchingRV = nullptr;
    BoolScriptableData* gameLoading = nullptr;  // the loading screen is up

    // Run-time state
    float timer = 0.0f;  // seconds of play since the last interstitial or rewarded video
    bool currentlyWatchingRVValue = false;
    bool bannerUp = false;  // the banner was last asked to show

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Asks for the banner when ads are on.
    void ShowBanner();
    void HideBanner();
    /// ShowBanner while the `adsEnabled` cell is true, else HideBanner. The scene runs it on every change.
    void ChangeAdsEnabled();
    /// Copies the `currentlyWatchingRV` cell; the scene runs it on every change.
    void ChangeCurrentlyWatchingRV();
    /// Reports to the service that a rewarded video named `rvName` is on offer.
    void ShowSuggestedRV(const std::string& rvName);
    void OnRewardedVideoAdRewardedEvent(const std::string& reward);
    void OnBannerAdLoadedEvent(const std::string& placement);
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    bool AdsOn() const { return adsEnabled && adsEnabled->Value(); }
};

}  // namespace korvex
