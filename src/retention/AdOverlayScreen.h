#pragma once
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
/// visible. Sits on an object that stays active; the panel and the strip are its children.
class AdOverlayScreen : public Component {
public:
    // Scene references
    UiScreen* panel = nullptr;
    TextLabel* titleText = nullptr;
    TextLabel* countdownText = nullptr;
    UiButton* closeButton = nullptr;
    GameObject* bannerStrip = nullptr;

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
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
