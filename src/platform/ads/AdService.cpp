/*
 * Runs rewarded videos, interstitials and a banner as countdowns, and appends analytics events as
 * JSON lines. Advance drives the timers in real seconds, since an overlay sets the game's time
 * scale to 0 while it is up. An overlay ends either by running out, which for a rewarded video
 * notifies the reward handlers, or by CloseOverlay, which does not. Both ways go through
 * EndOverlay, which restores the time scale saved at the start.
 */
#include "platform/ads/AdService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Log.h"
#include "platform/Time.h"

namespace korvex {

namespace {
const char* StatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Unknown";
}

std::string Number(double value) {
    // JSON has no NaN or infinity, so those become null; other values get three decimals, 1.5
    // becoming 1.500.
    if (!std::isfinite(value)) return "null";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}
}  // namespace

AdService& AdService::Instance() {
    static AdService service;
    return service;
}

void AdService::Reset(const std::filesystem::path& folder) {
    // Comes before the assignment below, which overwrites the saved time scale; with an overlay
    // still up, the game would stay frozen.
    EndOverlay();
    *this = AdService();
    analytics.Open(folder);
}

bool AdService::HasRewardedVideo() const { return videoReadyIn <= 0.0f && overlay == AdOverlay::None; }

void AdService::PlayRewardedVideo(const std::string& placementName) {
    // Also refuses while another overlay is up, even if the video's own wait is over.
    if (!HasRewardedVideo()) {
        Log::Write("Rewarded video not ready: " + placementName);
        return;
    }
    StartOverlay(AdOverlay::RewardedVideo, kVideoLength, placementName);
    videoReadyIn = kVideoReadyDelay;  // counts down once the video is over
    Lifecycle("rewarded_video_shown", placementName);
}

void AdService::PlayInterstitial(const std::string& placementName) {
    if (overlay != AdOverlay::None) return;
    StartOverlay(AdOverlay::Interstitial, kInterstitialLength, placementName);
    Lifecycle("interstitial_shown", placementName);
}

void AdService::CloseOverlay() {
    if (overlay == AdOverlay::None) return;
    // Logged before EndOverlay, which clears both the kind and the placement used here.
    Lifecycle(overlay == AdOverlay::RewardedVideo ? "rewarded_video_closed_early" : "interstitial_closed",
              overlayPlacement);
    EndOverlay();
}

void AdService::StartOverlay(AdOverlay kind, float seconds, const std::string& placementName) {
    // Must run with no overlay up: the scale would already be 0, and restoring that later would
    // leave the game stopped. Both callers check first.
    timeScaleBeforeOverlay = Time::TimeScale();
    Time::SetTimeScale(0.0f);
    overlay = kind;
    overlayLeft = seconds;
    overlayPlacement = placementName;
}

void AdService::EndOverlay() {
    // With no overlay there is no current saved scale, so restoring one would overwrite the game's
    // own. Reset relies on this by calling without a check.
    if (overlay == AdOverlay::None) return;
    Time::SetTimeScale(timeScaleBeforeOverlay);
    overlay = AdOverlay::None;
    overlayLeft = 0.0f;
    overlayPlacement.clear();
}

void AdService::FinishOverlay() {
    // Copied because EndOverlay clears them. Ending the overlay before notifying means reward
    // handlers run with the time scale restored and may start an interstitial themselves.
    AdOverlay finished = overlay;
    std::string placement = overlayPlacement;
    EndOverlay();
    if (finished == AdOverlay::RewardedVideo) {
        Lifecycle("rewarded_video_completed", placement);
        Notify(rewardHandlers, placement);
    }
}

void AdService::PrepareBanner() {
    // Repeated requests leave the running countdown, or the loaded banner, as it is.
    if (bannerRequested) return;
    bannerRequested = true;
    bannerLoadIn = kBannerLoadDelay;
}

void AdService::RevealBanner() { bannerRevealed = true; }

void AdService::ConcealBanner() { bannerRevealed = false; }

void AdService::AddHandler(std::vector<Handler>& list, Object* owner,
                           std::function<void(const std::string&)> handler) {
    auto same = [owner](const Handler& h) { return h.ownerKey == owner; };
    // One handler per owner and list: a second one is ignored and the first stays until it is
    // removed.
    if (std::any_of(list.begin(), list.end(), same)) return;
    // The raw pointer serves only for comparison; the Ref is what Notify tests before calling.
    list.push_back({Ref<Object>(owner), owner, std::move(handler)});
}

void AdService::Notify(const std::vector<Handler>& list, const std::string& placement) {
    // Works on a copy because a handler may add or remove handlers, which would invalidate the
    // loop. One removed during the round is still called in it if its owner is alive.
    std::vector<Handler> snapshot = list;
    for (const Handler& h : snapshot)
        if (h.owner) h.call(placement);
}

void AdService::AddRewardEarnedHandler(Object* owner, std::function<void(const std::string&)> handler) {
    AddHandler(rewardHandlers, owner, std::move(handler));
}

void AdService::RemoveRewardEarnedHandler(const Object* owner) {
    std::erase_if(rewardHandlers, [owner](const Handler& h) { return h.ownerKey == owner; });
}

void AdService::AddBannerReadyHandler(Object* owner, std::function<void(const std::string&)> handler) {
    AddHandler(bannerHandlers, owner, std::move(handler));
}

void AdService::RemoveBannerReadyHandler(const Object* owner) {
    std::erase_if(bannerHandlers, [owner](const Handler& h) { return h.ownerKey == owner; });
}

void AdService::Advance(float realSeconds) {
    clock += realSeconds;
    if (overlay != AdOverlay::None) {
        overlayLeft -= realSeconds;
        if (overlayLeft <= 0.0f) FinishOverlay();
    } else if (videoReadyIn > 0.0f) {
        // Counts only while no overlay is up, so an interstitial also holds back the next rewarded
        // video.
        videoReadyIn -= realSeconds;
    }
    if (bannerRequested && !bannerLoaded) {
        bannerLoadIn -= realSeconds;
        if (bannerLoadIn <= 0.0f) {
            // Set before notifying and checked above, so the handlers hear of the banner once.
            bannerLoaded = true;
            Notify(bannerHandlers, "banner");
        }
    }
}

void AdService::Lifecycle(const char* event, const std::string& detail) {
    // The object is left open so that an optional detail can follow; the closing brace is added on
    // append.
    std::string line = "{\"t\":" + Number(clock) + ",\"type\":\"lifecycle\",\"event\":" + JsonString(event);
    if (!detail.empty()) line += ",\"detail\":" + JsonString(detail);
    analytics.Append(line + "}");
}

void AdService::ReportMainMenuLoaded() { Lifecycle("main_menu_loaded"); }
void AdService::ReportGameplayStarted() { Lifecycle("gameplay_started"); }
// The level goes out as text, since Lifecycle details are strings.
void AdService::ReportLevelStarted(int oneBasedLevel) { Lifecycle("level_started", std::to_string(oneBasedLevel)); }
void AdService::ReportLevelCompleted() { Lifecycle("level_completed"); }
void AdService::ReportRewardedVideoOffered(const std::string& placementName) {
    Lifecycle("rewarded_video_offered", placementName);
}

void AdService::ReportProgression(ProgressionStatus status, const std::string& name, int score) {
    analytics.Append("{\"t\":" + Number(clock) + ",\"type\":\"progression\",\"status\":" +
                     JsonString(StatusName(status)) + ",\"name\":" + JsonString(name) +
                     ",\"score\":" + std::to_string(score) + "}");
}

void AdService::ReportDesignEvent(const std::string& name, float value) {
    // A value that is not finite is written as null, which keeps the line valid JSON.
    analytics.Append("{\"t\":" + Number(clock) + ",\"type\":\"design\",\"name\":" + JsonString(name) +
                     ",\"value\":" + Number(value) + "}");
}

}  // namespace korvex
