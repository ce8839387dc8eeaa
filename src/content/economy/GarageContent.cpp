#include "content/economy/GarageContent.h"

#include <array>
#include <string>

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/EconomyTuning.h"
#include "content/economy/ShopScreenContent.h"
#include "content/hud/HudWidgets.h"
#include "economy/SelectPurchaseButtonController.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {

using namespace HudWidgets;
using VehicleType = KorvexController::VehicleType;
constexpr glm::vec2 kItemSize{310.0f, 700.0f};
constexpr float kItemStep = 325.0f;
constexpr glm::vec4 kItemFace{0.22f, 0.25f, 0.33f, 1.0f};
constexpr glm::vec4 kBuyFrame{0.10f, 0.11f, 0.14f, 1.0f};
constexpr glm::vec4 kEnoughGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kShortRed{0.62f, 0.26f, 0.24f, 1.0f};
constexpr glm::vec4 kEquipBlue{0.25f, 0.55f, 0.95f, 1.0f};
constexpr glm::vec4 kVideoPurple{0.55f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kPictureFace{0.96f, 0.78f, 0.22f, 1.0f};

struct GarageItem {
    const char* name;   // "Car", "Motorbike", "Flying Car"
    const char* title;
    const char* pitch;
    const char* key;
    UiIcon picture;
    VehicleType type;
    int price;
    bool free;
    // Held as a member function pointer because the vehicle to call it on is looked up when the
    // player equips, not when the table is made.
    void (KorvexController::*equip)();
};

const std::array<GarageItem, 3> kItems = {{
    {"Car", "CAR", "Sturdy and cheap", EconomyTuning::kCarItemKey, UiIcon::Car, VehicleType::Car, 0, true,
     &KorvexController::EquipCar},
    {"Motorbike", "BIKE", "Quick and nimble", EconomyTuning::kMotorbikeItemKey, UiIcon::Motorbike, VehicleType::Motorbike,
     EconomyTuning::kMotorbikePrice, false, &KorvexController::EquipBike},
    {"Flying Car", "FLYER", "Hovers over the horde", EconomyTuning::kFlyingItemKey, UiIcon::FlyingCar, VehicleType::Flying,
     EconomyTuning::kFlyingCarPrice, false, &KorvexController::EquipFlyingCar},
}};

SelectPurchaseButtonController* BuildItem(Transform& card, float x, const GarageItem& item, GameCells& cells) {
    GameObject* root = Element(item.name, card, UiAnchor::Center, {x, -45}, kItemSize);
    Image("Face", root->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kItemFace, UiIcon::None, 34.0f);
    Label("Title", root->transform, UiAnchor::Top, {0, -16}, {290, 76}, 64.0f, Palette::kTitleYellow)
        ->SetText(item.title);
    Image("Picture", root->transform, UiAnchor::Top, {0, -84}, {150, 150}, kPictureFace, item.picture)->iconDetailColor =
        kItemFace;
    Label("Pitch", root->transform, UiAnchor::Top, {0, -230}, {290, 60}, 34.0f, Palette::kPaper)->SetText(item.pitch);

    const glm::vec2 mainAt{0, 30};
    const glm::vec2 mainSize{270, 104};
    UiButton* buy = Button("Buy " + std::string(item.name), root->transform, UiAnchor::Bottom, mainAt, mainSize, "", kBuyFrame);
    UiImage* priceImage =
        Image("Price", buy->transform(), UiAnchor::Stretch, {0, 0}, {-12, -12}, kEnoughGreen, UiIcon::None, 28.0f);
    Image("Coin", priceImage->transform(), UiAnchor::Left, {34, 0}, {52, 52}, Palette::kTitleYellow, UiIcon::Cash);
    Label("Amount", priceImage->transform(), UiAnchor::Right, {-10, 0}, {180, 76}, 50.0f, Palette::kPaper)
        ->SetText(std::to_string(item.price));
    UiButton* equip = Button("Equip " + std::string(item.name), root->transform, UiAnchor::Bottom, mainAt, mainSize,
                             "EQUIP", kEquipBlue);
    GameObject* equipped = Element("Equipped", root->transform, UiAnchor::Bottom, mainAt, mainSize);
    Image("Mark", equipped->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kEnoughGreen, UiIcon::None, 36.0f);
    Image("Check", equipped->transform, UiAnchor::Left, {34, 0}, {48, 48}, Palette::kPaper, UiIcon::Check);
    Label("Text", equipped->transform, UiAnchor::Right, {-8, 0}, {200, 70}, 38.0f, Palette::kPaper)
        ->SetText("EQUIPPED");

    UiButton* video = Button("Video " + std::string(item.name), root->transform, UiAnchor::Bottom, {0, 160},
                             {270, 100}, "", kVideoPurple);
    Image("Play", video->transform(), UiAnchor::Left, {45, 0}, {64, 64}, Palette::kPaper, UiIcon::Play);
    GameObject* counter = Element("Videos", root->transform, UiAnchor::Bottom, {0, 280}, {270, 60});
    TextLabel* counterText = Label("Count", counter->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, 52.0f, Palette::kPaper);
    Label("Watch", video->transform(), UiAnchor::Right, {-20, 0}, {150, 80}, 48.0f, Palette::kPaper)->SetText("WATCH");

    auto* controller = root->AddComponent<SelectPurchaseButtonController>();
    controller->playerPrefsName = item.key;
    controller->vehicleType = item.type;
    controller->overrideUnlocked = item.free;
    controller->priceToUnlock = item.price;
    controller->amountOfRVsToUnlock = EconomyTuning::kVideosToUnlockVehicle;
    controller->priceImageEnoughCash = kEnoughGreen;
    controller->priceImageNotEnoughCash = kShortRed;
    controller->timesWatchedRVText = counterText;
    controller->amountOfRVsToUnlockGO = counter;
    controller->price = &buy->gameObject();
    controller->priceImage = priceImage;
    controller->equipButton = &equip->gameObject();
    controller->equippedButton = equipped;
    controller->rvButton = &video->gameObject();
    controller->cashInBank = &cells.cashInBank;
    controller->rvName = &cells.rvName;
    controller->adsEnabled = &cells.adsEnabled;
    controller->adsAvailable = &cells.adsAvailable;
    controller->currentlyWatchingRV = &cells.currentlyWatchingRV;
    controller->watchingRV = &cells.currentlyWatchingRV;
    void (KorvexController::*operation)() = item.equip;
    controller->eventOnEquip.Add(controller, [operation] {
        if (KorvexController* vehicle = KorvexController::instance) (vehicle->*operation)();
    });
    buy->onClick.Add(controller, &SelectPurchaseButtonController::Select);
    equip->onClick.Add(controller, &SelectPurchaseButtonController::Select);
    video->onClick.Add(controller, &SelectPurchaseButtonController::TryToPurchaseUpgradeWithRV);
    AddRefusalCue(*buy, controller->onRefused);
    AddRefusalCue(*video, controller->onNoVideo, "No video ready");
    return controller;
}

}  // namespace

UiScreen* BuildGarageScreen(Transform& hud, GameCells& cells) {
    ShopScreen shop = BuildShopScreen(hud, "Garage Screen", "GARAGE", {&cells.openGaragePanelEvent});
    std::vector<SelectPurchaseButtonController*> row;
    // Centres the row on the middle item: indices 0, 1 and 2 give x of -325, 0 and 325. The 1.0f
    // is the middle index and depends on there being three items.
    for (size_t i = 0; i < kItems.size(); ++i)
        row.push_back(BuildItem(*shop.card, kItemStep * (static_cast<float>(i) - 1.0f), kItems[i], cells));
    // Needs its own pass after the row is complete. Done inside the loop above, the car would get
    // a list holding just itself and would not know of the other two. Each list includes its own
    // item.
    for (SelectPurchaseButtonController* item : row) item->selectPurchaseButtonControllers = row;
    return shop.panel;
}

}  // namespace korvex
