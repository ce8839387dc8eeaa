/*
 * Builds one upgrade card as a tree of UI objects under a parent, then puts an
 * UpgradeButtonController on the card's root and hands it the widgets it has to update. The
 * widgets come first because the controller is given their pointers. What is being upgraded comes
 * from the spec; the bank balance and the ad state come from GameCells as addresses, so the cells
 * must outlive the card. Clicks on the two buttons go to the controller, and a bought level goes
 * on from it to the shared upgradeBought event.
 */
#include "content/economy/UpgradeCardContent.h"

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/ShopScreenContent.h"
#include "content/hud/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"

namespace korvex {

namespace {
using namespace HudWidgets;
constexpr glm::vec4 kCardFace{0.22f, 0.25f, 0.33f, 1.0f};
constexpr glm::vec4 kBuyFrame{0.10f, 0.11f, 0.14f, 1.0f};
constexpr glm::vec4 kMeterBlue{0.30f, 0.70f, 1.0f, 1.0f};
constexpr glm::vec4 kVideoPurple{0.55f, 0.35f, 0.95f, 1.0f};
// Both the price face's starting colour and the controller's enough-cash colour, so a new card
// looks affordable until something tints it.
constexpr glm::vec4 kEnoughGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kShortRed{0.62f, 0.26f, 0.24f, 1.0f};
}  // namespace

UpgradeButtonController* BuildUpgradeCard(Transform& parent, const glm::vec2& position, const UpgradeCardSpec& spec,
                                          GameCells& cells) {
    GameObject* card = Element(spec.name, parent, UiAnchor::Center, position, kUpgradeCardSize);
    Image("Face", card->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kCardFace, UiIcon::None, 34.0f);
    Label("Title", card->transform, UiAnchor::Top, {0, -8}, {440, 52}, 42.0f, Palette::kPaper)->SetText(spec.title);
    Label("Level Caption", card->transform, UiAnchor::TopLeft, {20, -64}, {70, 40}, 32.0f, Palette::kTitleYellow)
        ->SetText("LV");
    TextLabel* levelText =
        Label("Level", card->transform, UiAnchor::TopLeft, {90, -60}, {80, 48}, 44.0f, Palette::kTitleYellow);
    GameObject* meter = Element("Meter", card->transform, UiAnchor::TopRight, {-22, -70}, {260, 30});
    FillImage* meterFill = Bar("Fill", meter->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kMeterBlue);

    // The card is 470 wide: this button takes 20 to 330 and the video button 340 to 450, which
    // leaves a gap of 10. Widening one means narrowing the other.
    UiButton* buy = Button("Buy", card->transform, UiAnchor::BottomLeft, {20, 14}, {310, 90}, "", kBuyFrame);
    UiImage* priceImage = Image("Price", buy->transform(), UiAnchor::Stretch, {0, 0}, {-12, -12}, kEnoughGreen,
                                UiIcon::None, 28.0f);
    Image("Coin", priceImage->transform(), UiAnchor::Left, {44, 0}, {56, 56}, Palette::kTitleYellow, UiIcon::Cash);
    TextLabel* priceText =
        Label("Amount", priceImage->transform(), UiAnchor::Right, {-16, 0}, {200, 70}, 54.0f, Palette::kPaper);
    // A sibling of the price face, not a child, so either can be shown without the other; the coin
    // and the amount go with the price face.
    GameObject* maxed = Element("Maxed Out", buy->transform(), UiAnchor::Stretch, {0, 0}, {0, 0});
    Image("Gold", maxed->transform, UiAnchor::Stretch, {0, 0}, {-12, -12}, Palette::kTitleYellow, UiIcon::None, 28.0f);
    Label("Max", maxed->transform, UiAnchor::Center, {0, 0}, {260, 70}, 58.0f, Palette::kInk)->SetText("MAX");
    maxed->SetActive(false);
    UiButton* video = Button("Video", card->transform, UiAnchor::BottomRight, {-20, 14}, {110, 90}, "", kVideoPurple);
    Image("Play", video->transform(), UiAnchor::Center, {0, 0}, {56, 56}, Palette::kPaper, UiIcon::Play);

    // Sits on the card's root, because VehicleCard takes gameObject() from the returned controller
    // to add its own component there.
    auto* button = card->AddComponent<UpgradeButtonController>();
    button->prices = spec.prices;
    button->upgradePlayerPrefName = spec.saveKey;
    button->upgradeType = spec.type;
    button->priceImageEnoughCash = kEnoughGreen;
    button->priceImageNotEnoughCash = kShortRed;
    button->rvButton = video;
    button->upgradeLevelText = levelText;
    button->priceText = priceText;
    button->maxedOut = maxed;
    button->priceImage = priceImage;
    button->upgradeButtonMeterFill = meterFill;
    button->cashInBank = &cells.cashInBank;
    button->upgradeLevel = spec.level;
    button->rvName = &cells.rvName;
    button->adsEnabled = &cells.adsEnabled;
    button->adsAvailable = &cells.adsAvailable;
    button->currentlyWatchingRV = &cells.currentlyWatchingRV;
    button->watchingRV = &cells.currentlyWatchingRV;
    button->upgradeEvent.Add(button, &UpgradeButtonController::TryToPurchaseUpgrade);
    buy->onClick.Add(button, &UpgradeButtonController::TryToPurchaseUpgrade);
    AddRefusalCue(*buy, button->onRefused);
    // The lambda copies this pointer, so it stays valid after the function returns, when a
    // reference to the local would not.
    ScriptableEvent* bought = &cells.upgradeBought;
    button->onLevelBought.Add(button, [bought] { bought->Invoke(); });
    video->onClick.Add(button, &UpgradeButtonController::UpgradeWithRV);
    return button;
}

}  // namespace korvex
