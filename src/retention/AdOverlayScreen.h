#pragma once
#include <glm/glm.hpp>
#include <string>

#include "platform/Component.h"
#include "platform/ads/AdService.h"

namespace korvex {

class GameObject;
class TextLabel;
class UiButton;
class UiScreen;

/// Draws what the ad service is showing: a full-screen panel with a countdown and a close button
/// while a rewarded video or an interstitial plays, and the banner strip while the banner is
/// visible, kept a standard banner's height whatever the window's shape. Sits on an object that stays
/// active, with its own canvas; the panel and the strip are its children.
class AdOverlayScreen : public Component {
public:
    // Scene references
    UiScreen* panel = nullptr;
    TextLabel* titleText = nullptr;
    TextLabel* countdownText = nullptr;
    UiButton* closeButton = nullptr;
    GameObject* bannerStrip = nullptr;  // bottom-stretched; its height is set here

    // Tuning
    float bannerShortSideShare = 0.08f;  // banner height as a share of the screen's short side

    // Run-time state
    AdOverlay shown = AdOverlay::None;  // what the panel is showing

    void Update() override;

    /// Bound to the close button: ends what is playing early (a video closed early grants nothing).
    void CloseOverlay();

    /// The panel's title and close-button label for `overlay`.
    static const char* TitleOf(AdOverlay overlay);
    static const char* CloseLabelOf(AdOverlay overlay);
    /// The countdown text for `secondsLeft`, whole seconds rounded up ("Reward in 3" for a video).
    static std::string CountdownText(AdOverlay overlay, float secondsLeft);
    /// The banner's height in reference pixels on a screen of `screenPixels` drawn at `scaleFactor`
    /// screen pixels per reference pixel.
    float BannerHeight(const glm::vec2& screenPixels, float scaleFactor) const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    void FitBanner();
};

}  // namespace korvex
