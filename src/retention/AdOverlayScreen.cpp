/*
 * Mirrors the ad service's state onto the interface once a frame: a banner strip, a rewarded-video
 * panel with a countdown, and an interstitial card with the game's own text. Update compares the
 * service's overlay with the last one it handled and shows or hides elements only when that
 * changes. Closing runs the other way: CloseOverlay just tells the service, and the elements hide
 * once Update reads AdOverlay::None.
 */
#include "retention/AdOverlayScreen.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"

namespace korvex {

const char* AdOverlayScreen::TitleOf(AdOverlay overlay) {
    switch (overlay) {
        case AdOverlay::RewardedVideo:
            return "Rewarded Video";
        case AdOverlay::Interstitial:  // a card of the game's own, with its own title
        case AdOverlay::None:
            break;
    }
    return "";
}

const char* AdOverlayScreen::CloseLabelOf(AdOverlay overlay) {
    return overlay == AdOverlay::RewardedVideo ? "Skip (no reward)" : "Close";
}

std::string AdOverlayScreen::CountdownText(AdOverlay overlay, float secondsLeft) {
    // Rounds up, so 4.2 seconds reads 5 and 0 appears only when no time is left; negative input
    // also gives 0.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    if (overlay == AdOverlay::RewardedVideo) return "Reward in " + std::to_string(whole);
    return std::to_string(whole);
}

// With a next world to preview, even counts preview it and odd counts take a tip: for three tips,
// counts 1, 3, 5 and 7 give tips 0, 1, 2 and 0.
HouseCard AdOverlayScreen::CardFor(int shownBefore, const std::vector<HouseCard>& tips,
                                   const std::vector<std::string>& worldNames, int nextWorld) {
    const bool previewable = nextWorld >= 0 && nextWorld < static_cast<int>(worldNames.size());
    if (previewable && (shownBefore % 2 == 0 || tips.empty())) {
        const std::string& name = worldNames[static_cast<std::size_t>(nextWorld)];
        return {"Coming up: " + name, "Beat this world's boss to drive on to " + name + "."};
    }
    // Must come before the modulo below, which would divide by zero on an empty list.
    if (tips.empty()) return {"Korvex", "Saw through the horde!"};
    return tips[static_cast<std::size_t>(std::max(shownBefore, 0) / 2) % tips.size()];
}

void AdOverlayScreen::ShowCard() {
    if (tips.empty() && !reportedNoTips) {
        Log::Write("AdOverlayScreen: no tips authored; the interstitial card shows the next world or the pitch");
        reportedNoTips = true;
    }
    // Without levelsUnlocked, -1 fails CardFor's range check, so no world is previewed.
    const int nextWorld = levelsUnlocked ? levelsUnlocked->Value() + 1 : -1;
    const HouseCard shownCard = CardFor(cardsShown++, tips, worldNames, nextWorld);
    if (cardTitle) cardTitle->SetText(shownCard.title);
    if (cardText) cardText->SetText(shownCard.text);
    if (card) card->Show();
}

// Converts a share of the shorter screen side to reference pixels: a share of 0.1 on 1080x1920 at
// scale factor 2 gives 108 / 2 = 54.
float AdOverlayScreen::BannerHeight(const glm::vec2& screenPixels, float scaleFactor) const {
    const float shortSide = std::max(std::min(screenPixels.x, screenPixels.y), 1.0f);
    return bannerShortSideShare * shortSide / std::max(scaleFactor, 1e-3f);
}

// Needs a non-null bannerStrip, which Update checks first. Only the height changes; the authored
// width delta stays.
void AdOverlayScreen::FitBanner() {
    UiRect* rect = bannerStrip->GetComponent<UiRect>();
    const UiCanvas* canvas = gameObject().GetComponent<UiCanvas>();
    if (!rect || !canvas) return;
    const glm::vec2 screen = UiSystem::Get().ScreenSize();
    rect->SetSizeDelta({rect->SizeDelta().x, BannerHeight(screen, canvas->scaler.ScaleFactor(screen))});
}

void AdOverlayScreen::Update() {
    const AdService& ads = AdService::Instance();
    if (bannerStrip) {
        if (bannerStrip->ActiveSelf() != ads.BannerVisible()) bannerStrip->SetActive(ads.BannerVisible());
        if (ads.BannerVisible()) FitBanner();
    }

    const AdOverlay overlay = ads.Overlay();
    if (overlay != shown) {
        // Recorded before the early returns; otherwise ShowCard would run every frame and advance
        // cardsShown.
        shown = overlay;
        if (overlay == AdOverlay::None) {
            if (panel) panel->Hide();
            if (card) card->Hide();
            return;
        }
        if (overlay == AdOverlay::Interstitial) {
            ShowCard();
            return;
        }
        if (titleText) titleText->SetText(TitleOf(overlay));
        if (closeButton) closeButton->label = CloseLabelOf(overlay);
        if (panel) panel->Show();
    }
    // Outside the change check because the seconds fall every frame.
    if (overlay == AdOverlay::RewardedVideo && countdownText)
        countdownText->SetText(CountdownText(overlay, ads.OverlaySecondsLeft()));
}

void AdOverlayScreen::CloseOverlay() { AdService::Instance().CloseOverlay(); }

// Leaves out bannerStrip and levelsUnlocked, which may be null: the banner or the world preview is
// then skipped.
void AdOverlayScreen::RequiredReferences(ReferenceCheck& check) const {
    check.Require("panel", panel);
    check.Require("titleText", titleText);
    check.Require("countdownText", countdownText);
    check.Require("closeButton", closeButton);
    check.Require("card", card);
    check.Require("cardTitle", cardTitle);
    check.Require("cardText", cardText);
}

}  // namespace korvex
