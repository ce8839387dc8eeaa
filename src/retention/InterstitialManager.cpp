/*
 * Adds up frame time and plays an interstitial whenever the sum passes the limit, then starts
 * again from zero. The ad service calls back through two handlers that are held between OnEnable
 * and OnDisable: a reward restarts the sum, and a loaded banner may be revealed. The ads cell is
 * read at each use, but the watching flag is a copy, only as current as the last
 * ChangeCurrentlyWatchingRV call.
 */
#include "retention/InterstitialManager.h"

#include "platform/ReferenceCheck.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"

namespace korvex {

InterstitialManager* InterstitialManager::instance = nullptr;

void InterstitialManager::Awake() {
    instance = this;
    // Takes the cells' present values once by hand, because the change calls only cover what
    // happens later.
    ChangeCurrentlyWatchingRV();
    ChangeAdsEnabled();
}

void InterstitialManager::OnEnable() {
    AdService& ads = AdService::Instance();
    ads.AddRewardEarnedHandler(this,
                               [this](const std::string& reward) { OnRewardedVideoAdRewardedEvent(reward); });
    ads.AddBannerReadyHandler(this,
                              [this](const std::string& placement) { OnBannerAdLoadedEvent(placement); });
    // Asked for after the ready handler is in place, so a banner that is ready at once is not
    // missed.
    ads.PrepareBanner();
}

void InterstitialManager::OnDisable() {
    AdService& ads = AdService::Instance();
    ads.RemoveRewardEarnedHandler(this);
    // A banner that loads while the manager is off must not show it behind its back.
    ads.RemoveBannerReadyHandler(this);
}

void InterstitialManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InterstitialManager::Update() {
    // The early return pauses the clock without clearing it: stopped at 50 s, it goes on from 50
    // s.
    if (!AdsOn() || currentlyWatchingRVValue) return;
    timer += Time::DeltaTime();
    if (timer > timeTillAd) {
        timer = 0.0f;
        AdService::Instance().PlayInterstitial(kInterstitialPlacement);
    }
}

void InterstitialManager::ShowBanner() {
    if (!AdsOn()) return;
    AdService::Instance().RevealBanner();
    bannerUp = true;
}

void InterstitialManager::HideBanner() {
    AdService::Instance().ConcealBanner();
    bannerUp = false;
}

void InterstitialManager::ChangeAdsEnabled() {
    if (AdsOn())
        ShowBanner();
    else
        HideBanner();
}

void InterstitialManager::ChangeCurrentlyWatchingRV() {
    currentlyWatchingRVValue = currentlyWatchingRV && currentlyWatchingRV->Value();
}

void InterstitialManager::ShowSuggestedRV(const std::string& rvName) {
    AdService::Instance().ReportRewardedVideoOffered(rvName);
}

void InterstitialManager::OnRewardedVideoAdRewardedEvent(const std::string&) { timer = 0.0f; }

void InterstitialManager::OnBannerAdLoadedEvent(const std::string&) {
    if (!AdsOn() || (gameLoading && gameLoading->Value())) return;
    AdService::Instance().RevealBanner();
    bannerUp = true;
}

void InterstitialManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("currentlyWatchingRV", currentlyWatchingRV);
    check.Require("gameLoading", gameLoading);
}

}  // namespace korvex
