#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/ads/AdService.h"

namespace korvex {

class GameObject;
class TextLabel;
class UiButton;
class UiScreen;

/// A card of the game's own, shown where the local service has no advert to sell.
struct HouseCard {
    std::string title;
    std::string text;
};

/// Draws what the ad service is showing: a full-screen panel with a countdown and a close button
/// while a rewarded video plays; for an interstitial a card of the game's own (a tip, or the next
/// world's preview) that a tap anywhere or Escape closes at once; and the banner strip while the
/// banner is visible, kept a standard banner's height whatever the window's shape. Sits on an object
/// that stays active, with its own canvas; the panels and the strip are its children.
class AdOverlayScreen : public Component {
public:
    // Scene references
    UiScreen* panel = nullptr;
    TextLabel* titleText = nullptr;
    TextLabel* countdownText = nullptr;
    UiButton* closeButton = nullptr;
    UiScreen* card = nullptr;            // the interstitial's card
    TextLabel* cardTitle = nullptr;
    TextLabel* cardText = nullptr;
    GameObject* bannerStrip = nullptr;  // bottom-stretched; its height is set here

    // Tuning
    float bannerShortSideShare = 0.08f;  // banner height as a share of the screen's short side
    std::vector<HouseCard> tips;         // taken in turn, between previews
    std::vector<std::string> worldNames; // by world index, for the next world's preview

    // Cells
    IntScriptableData* levelsUnlocked = nullptr;  // the newest unlocked world's index

    // Run-time state
    AdOverlay shown = AdOverlay::None;  // what the panel is showing
    int cardsShown = 0;                 // interstitial cards shown since creation

    void Update() override;

    /// Bound to the close button: ends what is playing early (a video closed early grants nothing).
    void CloseOverlay();

    /// The panel's title and close-button label for `overlay`.
    static const char* TitleOf(AdOverlay overlay);
    static const char* CloseLabelOf(AdOverlay overlay);
    /// The countdown text for `secondsLeft`, whole seconds rounded up ("Reward in 3" for a video).
    static std::string CountdownText(AdOverlay overlay, float secondsLeft);
    /// The card after `shownBefore` cards: every other one previews world `nextWorld` while that is
    /// in `worldNames`, the rest take `tips` in turn. With no tips, a preview or the game's pitch.
    static HouseCard CardFor(int shownBefore, const std::vector<HouseCard>& tips,
                             const std::vector<std::string>& worldNames, int nextWorld);
    /// The banner's height in reference pixels on a screen of `screenPixels` drawn at `scaleFactor`
    /// screen pixels per reference pixel.
    float BannerHeight(const glm::vec2& screenPixels, float scaleFactor) const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void FitBanner();
    void ShowCard();
    bool reportedNoTips = false;
};

}  // namespace korvex
