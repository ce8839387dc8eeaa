#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/ads/AnalyticsLog.h"

namespace korvex {

enum class ProgressionStatus { Start, Complete, Fail };

/// What the service is showing over the game, for the interface layer to draw.
enum class AdOverlay { None, RewardedVideo, Interstitial };

/// The game's local stand-in for an advertising and analytics service: simulated rewarded videos,
/// interstitials and a banner, and analytics events as JSON lines in the data folder. Time runs
/// on real (unscaled) seconds: a full-screen ad pauses the game (time scale 0) from its start to its
/// end and then puts back the time scale it found at its start, so a pause already in force stays.
class AdService {
public:
    static AdService& Instance();
    /// Back to a fresh service writing analytics into `folder` (empty: keep no file).
    void Reset(const std::filesystem::path& folder);

    // Timings, seconds of real time.
    static constexpr float kVideoReadyDelay = 3.0f;  // after start and after each play
    static constexpr float kVideoLength = 5.0f;
    static constexpr float kInterstitialLength = 5.0f;
    static constexpr float kBannerLoadDelay = 2.0f;

    // Rewarded video
    bool HasRewardedVideo() const;
    /// Shows the video; at its end `RewardEarned` is raised with the placement. Ignored while none is ready.
    void PlayRewardedVideo(const std::string& placementName);
    /// Handlers of `RewardEarned`, by owner: adding twice keeps one; a dead owner is skipped.
    void AddRewardEarnedHandler(Object* owner, std::function<void(const std::string& placement)> handler);
    void RemoveRewardEarnedHandler(const Object* owner);

    // Interstitial and banner
    void PlayInterstitial(const std::string& placementName);
    void PrepareBanner();
    void RevealBanner();
    void ConcealBanner();
    bool BannerLoaded() const { return bannerLoaded; }
    bool BannerVisible() const { return bannerLoaded && bannerRevealed; }
    void AddBannerReadyHandler(Object* owner, std::function<void(const std::string& placement)> handler);
    void RemoveBannerReadyHandler(const Object* owner);

    // The overlay: what is playing and for how much longer; the player may close it early,
    // which grants nothing.
    AdOverlay Overlay() const { return overlay; }
    float OverlaySecondsLeft() const { return overlayLeft; }
    const std::string& OverlayPlacement() const { return overlayPlacement; }
    void CloseOverlay();

    // Lifecycle and analytics
    void ReportMainMenuLoaded();
    void ReportGameplayStarted();
    void ReportLevelStarted(int oneBasedLevel);
    void ReportLevelCompleted();
    void ReportRewardedVideoOffered(const std::string& placementName);
    void ReportProgression(ProgressionStatus status, const std::string& name, int score = 0);
    void ReportDesignEvent(const std::string& name, float value = 0.0f);
    const AnalyticsLog& Analytics() const { return analytics; }
    /// Hands the analytics lines written so far to the file; the engine calls it at the end of each
    /// frame and on quit.
    void FlushAnalytics() { analytics.Flush(); }

    /// Advances the timers; the engine calls it once a frame with the real frame time.
    void Advance(float realSeconds);

private:
    struct Handler {
        Ref<Object> owner;
        const Object* ownerKey;
        std::function<void(const std::string&)> call;
    };
    static void AddHandler(std::vector<Handler>& list, Object* owner,
                           std::function<void(const std::string&)> handler);
    static void Notify(const std::vector<Handler>& list, const std::string& placement);
    void Lifecycle(const char* event, const std::string& detail = {});
    void FinishOverlay();
    /// Puts `kind` on screen for `seconds`, freezing the game clock.
    void StartOverlay(AdOverlay kind, float seconds, const std::string& placementName);
    /// Takes the overlay off and gives the game back the time scale it had at the overlay's start.
    void EndOverlay();

    AnalyticsLog analytics;
    double clock = 0.0;
    float videoReadyIn = kVideoReadyDelay;
    AdOverlay overlay = AdOverlay::None;
    float overlayLeft = 0.0f;
    std::string overlayPlacement;
    float timeScaleBeforeOverlay = 1.0f;
    bool bannerRequested = false;
    bool bannerLoaded = false;
    bool bannerRevealed = false;
    float bannerLoadIn = 0.0f;
    std::vector<Handler> rewardHandlers;
    std::vector<Handler> bannerHandlers;
};

}  // namespace korvex
