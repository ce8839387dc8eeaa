/*
 * Builds two separate trees and wires them to the shared cells. The "Ads" object under the
 * caller's parent paces the interstitials: its manager holds pointers to three cells, and two
 * listeners beside it pass changes on. A second root with a foreground canvas holds the banner,
 * the rewarded video panel and the game's own card, all built hidden, and one overlay component
 * there is given pointers to each of them. The video's close button, a tap on the card and Escape
 * all lead to the overlay's CloseOverlay. The cells must outlive both trees, which keep their
 * addresses.
 */
#include "content/hud/AdsContent.h"

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "content/levels/WorldNames.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "retention/AdOverlayScreen.h"
#include "retention/InterstitialManager.h"
#include "ui/CloseOnEscape.h"

namespace korvex {

namespace {
constexpr int kOverlaySortOrder = 50;
constexpr float kBannerHeight = 86.0f;  // reference pixels; the overlay refits it to the screen
constexpr glm::vec4 kBackdrop{0.04f, 0.05f, 0.08f, 0.97f};
constexpr glm::vec4 kAdCard{0.20f, 0.52f, 0.95f, 1.0f};
constexpr glm::vec4 kBannerColor{0.97f, 0.97f, 0.95f, 1.0f};
constexpr glm::vec4 kBannerText{0.15f, 0.35f, 0.75f, 1.0f};
constexpr glm::vec4 kCloseGrey{0.40f, 0.42f, 0.48f, 1.0f};
constexpr glm::vec4 kCardDim{0.0f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kHouseCard{0.12f, 0.14f, 0.20f, 0.97f};

// The interstitial's cards between the next world's previews.
std::vector<HouseCard> Tips() {
    return {
        {"Bank often", "Running dry costs half the cash you carry: bank it on the way."},
        {"Fuel", "When the tank runs low, the can at the screen's edge points to the nearest pump."},
        {"Upgrades", "More saws cut faster, and a bigger car carries more cash home."},
        {"Survivors", "Drive rescued survivors home: they earn cash while you are away."},
    };
}

// A card of the game's own over a dim that takes the tap: a tap anywhere or Escape closes it.
UiScreen* BuildHouseCard(Transform& root, AdOverlayScreen& overlay) {
    using namespace HudWidgets;
    GameObject* panel = Element("House Card", root, UiAnchor::Stretch, {0, 0}, {0, 0});
    auto* screen = panel->AddComponent<UiScreen>();
    screen->duration = 0.15f;
    // The dim is itself the button, so its hit area is the whole screen. The card over it leaves
    // `blocksPointer` alone; turning that on would stop taps on the card from closing it.
    UiButton* tap = Button("Tap Anywhere", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, "", kCardDim);
    // The same colour in each state keeps the full-screen dim from changing shade under the
    // pointer.
    tap->hoverColor = kCardDim;
    tap->pressedColor = kCardDim;
    tap->onClick.Add(&overlay, &AdOverlayScreen::CloseOverlay);
    // Escape is tied to the same button as the tap, so both ways out run one handler.
    panel->AddComponent<CloseOnEscape>()->closeButton = tap;
    UiImage* card = Image("Card", panel->transform, UiAnchor::Center, {0, 40}, {900, 420}, kHouseCard, UiIcon::None, 48.0f);
    card->borderColor = Palette::kTitleYellow;
    card->borderWidth = 6.0f;
    Transform& inside = card->transform();
    overlay.cardTitle = Label("Title", inside, UiAnchor::Top, {0, -30}, {840, 100}, 72.0f, Palette::kTitleYellow);
    overlay.cardText = Label("Text", inside, UiAnchor::Center, {0, -10}, {820, 140}, 46.0f, Palette::kPaper);
    Label("Tap", inside, UiAnchor::Bottom, {0, 24}, {820, 50}, 36.0f, Palette::kPaper)->SetText("Tap to play on");
    panel->SetActive(false);
    return screen;
}
}  // namespace

AdsHud BuildAds(Transform* parent, GameCells& cells) {
    using namespace HudWidgets;
    // Stays open until the function returns, so nothing here wakes before its pointers and
    // listeners are set. If the caller has a build open too, waking waits for that one.
    BuildScope build;
    AdsHud hud;

    GameObject* ads = GameObject::Create("Ads", parent);
    hud.manager = ads->AddComponent<InterstitialManager>();
    hud.manager->adsEnabled = &cells.adsEnabled;
    hud.manager->currentlyWatchingRV = &cells.currentlyWatchingRV;
    hud.manager->gameLoading = &cells.gameCurrentlyLoading;
    auto* onAds = ads->AddComponent<BoolScriptableDataListener>();
    onAds->m_data = &cells.adsEnabled;
    // The manager can read the cell through its pointer at any time; the listener is what tells it
    // the moment the value changes.
    onAds->OnChanged.Add(hud.manager, &InterstitialManager::ChangeAdsEnabled);
    auto* onWatching = ads->AddComponent<BoolScriptableDataListener>();
    onWatching->m_data = &cells.currentlyWatchingRV;
    onWatching->OnChanged.Add(hud.manager, &InterstitialManager::ChangeCurrentlyWatchingRV);

    GameObject* root = GameObject::Create("Ad Overlay");
    root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    auto* canvas = root->AddComponent<UiCanvas>();
    canvas->layer = UiLayer::Foreground;
    canvas->sortOrder = kOverlaySortOrder;

    hud.banner = Element("Banner", root->transform, UiAnchor::BottomStretch, {0, 0}, {0, kBannerHeight});
    hud.banner->AddComponent<UiImage>()->SetColor(kBannerColor);
    // Sized to fit the banner's usual 86 reference pixels.
    Image("Icon", hud.banner->transform, UiAnchor::Left, {70, 0}, {66, 66}, Palette::kZombieGreen, UiIcon::Skull);
    Label("Text", hud.banner->transform, UiAnchor::Center, {40, 0}, {760, 66}, 46.0f, kBannerText)
        ->SetText("Saw through the horde!");
    hud.banner->SetActive(false);

    GameObject* panel = Element("Panel", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.panel = panel->AddComponent<UiScreen>();
    hud.panel->duration = 0.15f;
    // Swallows taps beside the close button, which would otherwise reach the HUD behind the video.
    Image("Backdrop", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kBackdrop)->blocksPointer = true;
    // Laid out around the middle so that it fits a sideways window (1080 reference pixels high) too.
    TextLabel* title = Label("Title", panel->transform, UiAnchor::Center, {0, 390}, {1000, 100}, 84.0f, Palette::kPaper);
    UiImage* card = Image("Card", panel->transform, UiAnchor::Center, {0, 60}, {640, 560}, kAdCard, UiIcon::None, 56.0f);
    Image("Play", card->transform(), UiAnchor::Center, {0, 50}, {280, 280}, Palette::kPaper, UiIcon::Play);
    Label("Pitch", card->transform(), UiAnchor::Bottom, {0, 40}, {600, 90}, 60.0f, Palette::kTitleYellow)
        ->SetText("Saw more zombies!");
    TextLabel* countdown = Label("Countdown", panel->transform, UiAnchor::Center, {0, -290}, {700, 90}, 72.0f,
                                 Palette::kPaper);
    // Measured from the middle, the title spans 340 to 440, the card -220 to 340, the countdown
    // -335 to -245 and this button -465 to -355. All of it lies within the 540 either way that a
    // 1080-high screen offers.
    hud.closeButton = Button("Close", panel->transform, UiAnchor::Center, {0, -410}, {520, 110}, "Close", kCloseGrey);
    panel->SetActive(false);

    // Sits on the root, which stays active while the banner, panel and card are switched off and
    // on. It must exist before BuildHouseCard, which writes the card's labels into it and binds
    // the tap to it.
    hud.overlay = root->AddComponent<AdOverlayScreen>();
    hud.card = BuildHouseCard(root->transform, *hud.overlay);
    hud.overlay->card = hud.card;
    hud.overlay->tips = Tips();
    hud.overlay->worldNames.assign(kWorldNames.begin(), kWorldNames.end());
    // Bound by address, so the overlay reads the current count, not the one at build time.
    hud.overlay->levelsUnlocked = &cells.levelsUnlocked;
    hud.overlay->panel = hud.panel;
    hud.overlay->titleText = title;
    hud.overlay->countdownText = countdown;
    hud.overlay->closeButton = hud.closeButton;
    hud.overlay->bannerStrip = hud.banner;
    hud.closeButton->onClick.Add(hud.overlay, &AdOverlayScreen::CloseOverlay);
    return hud;
}

}  // namespace korvex
