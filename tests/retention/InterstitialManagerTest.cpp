/*
 * Runs an interstitial manager against the ad service and checks when its play clock runs, stands
 * still and restarts, and when the banner shows. The fixture resets the cells, records analytics
 * lines and builds a manager that points at the catalogue's cells. Tests step frames to move the
 * play clock, or advance the service directly to load the banner, then read the manager's fields,
 * the service or the recorded lines.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "retention/AdTestSupport.h"
#include "retention/InterstitialManager.h"

namespace korvex::test {
namespace {

class Interstitials : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        capture = std::make_unique<AnalyticsCapture>();
    }
    void TearDown() override {
        // The manager holds raw pointers to the cells, so the engine is torn down before the cells
        // are reset.
        EngineFixture::TearDown();
        capture.reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    InterstitialManager* MakeManager() {
        // Components wake when the scope closes, so the cell pointers are in place by then.
        BuildScope scope;
        GameCells& cells = GameCells::Get();
        auto* manager = GameObject::Create("Interstitial Manager")->AddComponent<InterstitialManager>();
        manager->adsEnabled = &cells.adsEnabled;
        manager->currentlyWatchingRV = &cells.currentlyWatchingRV;
        manager->gameLoading = &cells.gameCurrentlyLoading;
        return manager;
    }
    int InterstitialsShown() const {
        return static_cast<int>(capture->LinesWith({"interstitial_shown", "interstial_120"}).size());
    }
    /// Runs frames until the clock has passed `seconds` of play, closing each interstitial at once.
    void PlayUntil(InterstitialManager& manager, float seconds) {
        // Needs a running clock and a target below the two-minute limit: the timer returns to 0 at
        // each request, so a higher target would never be reached.
        while (manager.timer < seconds) {
            Frames();
            AdService::Instance().CloseOverlay();
        }
    }

    std::unique_ptr<AnalyticsCapture> capture;
    AdService& ads = AdService::Instance();
};

TEST_F(Interstitials, TheFirstIsRequestedOnTheFirstFrameAfterTwoMinutesOfPlay) {
    InterstitialManager* manager = MakeManager();
    float played = 0.0f;
    // The 200 s cap turns an interstitial that never comes into a failed check instead of an
    // endless loop.
    while (InterstitialsShown() == 0 && played < 200.0f) {
        Frames();
        played += Time::DeltaTime();
    }
    EXPECT_GT(played, InterstitialManager::kDefaultTimeTillAd);
    // Taking off the last frame gives the time played one frame earlier, which must not yet have
    // passed the limit.
    EXPECT_LE(played - Time::DeltaTime(), InterstitialManager::kDefaultTimeTillAd) << "not a frame later";
    EXPECT_FLOAT_EQ(manager->timer, 0.0f) << "the clock restarted at the request";
    EXPECT_EQ(ads.Overlay(), AdOverlay::Interstitial);
}

TEST_F(Interstitials, ARewardedVideoAtOneHundredNineteenSecondsPutsTheNextTwoMinutesAfterIt) {
    InterstitialManager* manager = MakeManager();
    PlayUntil(*manager, 119.0f);
    EarnRewardedVideo("UnlockGunRV");
    EXPECT_FLOAT_EQ(manager->timer, 0.0f);
    // The reward set the timer to 0, so it now stands near 110, although 229 s have been played in
    // all; the next 10.5 s take it past 120.
    Seconds(110.0);
    EXPECT_EQ(InterstitialsShown(), 0) << "no interstitial at 120 s of play";
    Seconds(10.5);
    EXPECT_EQ(InterstitialsShown(), 1);
}

TEST_F(Interstitials, TheClockStandsStillWithAdsOffAndResumesWhereItStood) {
    InterstitialManager* manager = MakeManager();
    Seconds(30.0);
    const float stood = manager->timer;
    GameCells::Get().adsEnabled.SetValue(false);
    // MakeManager connects no listener to the cells, so the test calls the handler itself after
    // each change.
    manager->ChangeAdsEnabled();
    // Longer than the two-minute limit, so a clock that still ran would have requested an
    // interstitial.
    Seconds(200.0);
    EXPECT_FLOAT_EQ(manager->timer, stood);
    EXPECT_EQ(InterstitialsShown(), 0);
    EXPECT_FALSE(manager->bannerUp) << "switching ads off hides the banner at once";
    GameCells::Get().adsEnabled.SetValue(true);
    manager->ChangeAdsEnabled();
    EXPECT_TRUE(manager->bannerUp);
    Seconds(1.0);
    EXPECT_NEAR(manager->timer, stood + 1.0f, 0.02f);
}

TEST_F(Interstitials, TheClockStandsStillWhileARewardIsHandedOut) {
    InterstitialManager* manager = MakeManager();
    Seconds(10.0);
    const float stood = manager->timer;
    GameCells::Get().currentlyWatchingRV.SetValue(true);
    manager->ChangeCurrentlyWatchingRV();
    Seconds(5.0);
    EXPECT_FLOAT_EQ(manager->timer, stood);
    GameCells::Get().currentlyWatchingRV.SetValue(false);
    manager->ChangeCurrentlyWatchingRV();
    Seconds(1.0);
    EXPECT_GT(manager->timer, stood);
}

TEST_F(Interstitials, ABannerLoadedDuringTheLoadingScreenWaitsForShowBanner) {
    GameCells::Get().gameCurrentlyLoading.SetValue(true);
    InterstitialManager* manager = MakeManager();
    // Starting from a hidden banner means that a raised one can only come from what happens
    // afterwards.
    manager->HideBanner();
    ads.Advance(AdService::kBannerLoadDelay + 0.1f);
    ASSERT_TRUE(ads.BannerLoaded());
    EXPECT_FALSE(manager->bannerUp);
    EXPECT_FALSE(ads.BannerVisible());
    // The loading cell is still true here: this call raises the banner regardless of it.
    manager->ChangeAdsEnabled();
    EXPECT_TRUE(manager->bannerUp);
    EXPECT_TRUE(ads.BannerVisible());
}

TEST_F(Interstitials, ABannerLoadedDuringPlayShowsAtOnce) {
    InterstitialManager* manager = MakeManager();
    manager->HideBanner();
    ads.Advance(AdService::kBannerLoadDelay + 0.1f);
    EXPECT_TRUE(manager->bannerUp);
    EXPECT_TRUE(ads.BannerVisible());
}

TEST_F(Interstitials, AnInactiveManagerHearsNeitherRewardsNorTheBanner) {
    InterstitialManager* manager = MakeManager();
    manager->HideBanner();
    Seconds(20.0);
    manager->gameObject().SetActive(false);
    EarnRewardedVideo("UnlockGunRV");
    ads.Advance(AdService::kBannerLoadDelay + 0.1f);
    // A reward that was heard would have set the timer back to 0, so a value near 20 proves it was
    // missed.
    EXPECT_GT(manager->timer, 19.0f);
    EXPECT_FALSE(manager->bannerUp);
    EXPECT_FALSE(ads.BannerVisible());
}

TEST_F(Interstitials, AnOfferedVideoIsReportedToTheService) {
    InterstitialManager* manager = MakeManager();
    manager->ShowSuggestedRV("InitiateSpeedBoost");
    EXPECT_EQ(capture->LinesWith({"rewarded_video_offered", "InitiateSpeedBoost"}).size(), 1u);
}

}  // namespace
}  // namespace korvex::test
