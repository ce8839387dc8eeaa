/*
 * Lays out the upgrade and weapons shop screens on a shared grid of rows and two columns, and
 * connects them to saved levels, prices and purchases. Both builders start from BuildShopScreen,
 * which takes the events that open the screen, and place titles and cards through RowY, so one row
 * index lines up a title with its content. The vehicle cards also get a check that swaps their
 * save key and prices by vehicle type. The weapons builder puts a buy panel and an upgrade pair on
 * one row per weapon and gives both to PurchaseManager, which must outlive the buttons that call
 * it.
 */
#include "content/economy/UpgradeScreensContent.h"

#include <string>

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/EconomyTuning.h"
#include "content/economy/ShopScreenContent.h"
#include "content/economy/UpgradeCardContent.h"
#include "content/hud/HudWidgets.h"
#include "content/vehicles/VehicleModels.h"
#include "economy/PurchaseManager.h"
#include "economy/SaveKeys.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/AffordabilityTint.h"
#include "vehicle/CheckVehicleTypeOnAwake.h"
#include "vehicle/KorvexController.h"

namespace korvex {

namespace {

using namespace HudWidgets;
// Cards are 470 wide, so they cover 15 to 485 on either side of the middle, with 30 between the
// pair.
constexpr float kColumnX = 250.0f;  // card centres left and right of the card's middle
// Three rows of cards with their section titles fill the card under its title, inside its frame.
constexpr float kFirstRowY = 180.0f;
// Rows are centred at 180, -72 and -324. Cards are 210 tall, so 42 is left between two rows, and
// that gap has to hold the next section title.
constexpr float kRowStep = 252.0f;
// A title 38 tall centred here covers 107 to 145 above its row's centre. The row's own cards end
// at 105 and the cards above begin at 147, so it clears both by 2; a change to the step, the card
// height or the title height has to keep this.
constexpr float kSectionTitleAbove = 126.0f;  // from a row's centre to its title's
constexpr glm::vec2 kSectionTitleSize{900, 38};
constexpr glm::vec4 kBuyGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kShortRed{0.62f, 0.26f, 0.24f, 1.0f};
constexpr glm::vec4 kVideoPurple{0.55f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kPanelFace{0.22f, 0.25f, 0.33f, 1.0f};

float RowY(int row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

void SectionTitle(Transform& card, int row, const char* text) {
    Label(std::string(text) + " Title", card, UiAnchor::Center, {0, RowY(row) + kSectionTitleAbove}, kSectionTitleSize,
          36.0f, Palette::kTitleYellow)
        ->SetText(text);
}

void CardPair(Transform& parent, int row, const UpgradeCardSpec& left, const UpgradeCardSpec& right, GameCells& cells) {
    BuildUpgradeCard(parent, {-kColumnX, RowY(row)}, left, cells);
    BuildUpgradeCard(parent, {kColumnX, RowY(row)}, right, cells);
}

// The vehicle-type check hands the card the equipped type's key and prices each time the screen opens.
UpgradeButtonController* VehicleCard(Transform& parent, const glm::vec2& at, const UpgradeCardSpec& spec,
                                     GameCells& cells, std::string (*keyOf)(std::string_view),
                                     const std::vector<int>& car, const std::vector<int>& bike,
                                     const std::vector<int>& flying) {
    UpgradeButtonController* button = BuildUpgradeCard(parent, at, spec, cells);
    GameObject& card = button->gameObject();
    auto* check = card.AddComponent<CheckVehicleTypeOnAwake>();
    check->pricesCar = car;
    check->pricesBike = bike;
    check->pricesFlying = flying;
    // Prices and key travel separately: the price list goes through this event and the key through
    // one of the three type events below. Both have to change together, or a level would be saved
    // under one vehicle's key at another's price.
    check->upgradeButton.Add(button, &UpgradeButtonController::ChangePrices);
    // keyOf runs now, while the card is built, and its finished string is bound to the event.
    // Taking it as a function lets the capacity and speed cards share this code.
    check->eventOnAwakeIfCar.Add(button, &UpgradeButtonController::ChangeUpgradePlayerPrefsName, keyOf(VehicleNames::kCar));
    check->eventOnAwakeIfBike.Add(button, &UpgradeButtonController::ChangeUpgradePlayerPrefsName,
                                  keyOf(VehicleNames::kMotorbike));
    check->eventOnAwakeIfFlying.Add(button, &UpgradeButtonController::ChangeUpgradePlayerPrefsName,
                                    keyOf(VehicleNames::kFlying));
    return button;
}

// A weapon's buy panel: what it does, its price (calling `buy`) and its video button (calling `watch`).
GameObject* BuyPanel(Transform& parent, int row, const char* name, const char* pitch, int price,
                     PurchaseManager& purchases, void (PurchaseManager::*buy)(), void (PurchaseManager::*watch)(),
                     ActionList<>& refused, IntScriptableData& bank, GameObject*& videoButton) {
    GameObject* panel = Element(std::string("Buy ") + name, parent, UiAnchor::Center, {0, RowY(row)}, {940, 210});
    Image("Face", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kPanelFace, UiIcon::None, 34.0f);
    Image("Lock", panel->transform, UiAnchor::TopLeft, {30, -16}, {70, 70}, Palette::kTitleYellow, UiIcon::Lock);
    Label("Pitch", panel->transform, UiAnchor::Top, {40, -14}, {760, 70}, 46.0f, Palette::kPaper)->SetText(pitch);
    // Sits 90 left of the middle to make room for the video button: at 520 wide it covers -350 to
    // 170, and the video button covers 190 to 390.
    UiButton* buyButton = Button(std::string("Unlock ") + name, panel->transform, UiAnchor::Bottom, {-90, 16},
                                 {520, 100}, "", kBuyGreen);
    Image("Coin", buyButton->transform(), UiAnchor::Left, {60, 0}, {66, 66}, Palette::kTitleYellow, UiIcon::Cash);
    Label("Amount", buyButton->transform(), UiAnchor::Right, {-30, 0}, {360, 84}, 64.0f, Palette::kPaper)
        ->SetText(std::to_string(price));
    // The click passes no price, so the number shown here and PurchaseManager's own have to come
    // from the same constant.
    buyButton->onClick.Add(&purchases, buy);
    auto* tint = buyButton->gameObject().AddComponent<AffordabilityTint>();
    tint->price = price;
    tint->enoughColor = kBuyGreen;
    tint->shortColor = kShortRed;
    tint->button = buyButton;
    tint->cash = &bank;
    UiButton* video = Button("Video", panel->transform, UiAnchor::Bottom, {290, 16}, {200, 100}, "", kVideoPurple);
    Image("Play", video->transform(), UiAnchor::Center, {0, 0}, {66, 66}, Palette::kPaper, UiIcon::Play);
    video->onClick.Add(&purchases, watch);
    AddRefusalCue(*buyButton, refused);
    // Hands the video button back through the reference parameter, since the return value is taken
    // by the panel. The callers pass rvButtonGun and rvButtonRL, which are therefore set once the
    // call ends.
    videoButton = &video->gameObject();
    return panel;
}

}  // namespace

UiScreen* BuildUpgradesScreen(Transform& hud, GameCells& cells) {
    ShopScreen shop = BuildShopScreen(hud, "Upgrade Screen", "UPGRADES", {&cells.openUpgradesPanelEvent});
    Transform& card = *shop.card;
    SectionTitle(card, 0, "SAWS");
    CardPair(card, 0,
             {"Saw Quantity", "MORE SAWS", &cells.currentLevelSawUpgradeQuantity,
              std::string(SaveKeys::kSawQuantityLevel), EconomyTuning::kSawQuantityPrices, UpgradeType::Saws},
             {"Saw Quality", "SHARPER SAWS", &cells.sawQualityLevel, std::string(SaveKeys::kSawQualityLevel),
              EconomyTuning::kSawQualityPrices, UpgradeType::Saws},
             cells);
    SectionTitle(card, 1, "FUEL");
    CardPair(card, 1,
             {"Fuel Amount", "BIGGER TANK", &cells.fuelAmountLevel, std::string(SaveKeys::kFuelAmountLevel),
              EconomyTuning::kFuelAmountPrices, UpgradeType::Vehicle},
             {"Fuel Refill", "FASTER REFILL", &cells.fuelRefillLevel, std::string(SaveKeys::kFuelRefillLevel),
              EconomyTuning::kFuelRefillPrices, UpgradeType::Vehicle},
             cells);
    SectionTitle(card, 2, "VEHICLE");
    const std::string carCapacity = SaveKeys::VehicleCapacityLevelKey(VehicleNames::kCar);
    const std::string carSpeed = SaveKeys::VehicleSpeedLevelKey(VehicleNames::kCar);
    // The controller is kept for the model rebuild added below; the speed card gets no such hook,
    // so its result is dropped.
    UpgradeButtonController* capacity = VehicleCard(card, {-kColumnX, RowY(2)},
                {"Vehicle Capacity", "CAPACITY", &cells.korvexCapacityLevel, carCapacity,
                 EconomyTuning::kCarCapacityPrices, UpgradeType::Vehicle},
                cells, &SaveKeys::VehicleCapacityLevelKey, EconomyTuning::kCarCapacityPrices,
                EconomyTuning::kBikeCapacityPrices, EconomyTuning::kFlyingCapacityPrices);
    VehicleCard(card, {kColumnX, RowY(2)},
                {"Vehicle Speed", "SPEED", &cells.currentLevelSpeedUpgrade, carSpeed, EconomyTuning::kCarSpeedPrices,
                 UpgradeType::Vehicle},
                cells, &SaveKeys::VehicleSpeedLevelKey, EconomyTuning::kCarSpeedPrices,
                EconomyTuning::kBikeSpeedPrices, EconomyTuning::kFlyingSpeedPrices);
    // For a recording, the console can put the upgrades panel up over play, and take it down again.
    auto* fake = shop.root->AddComponent<BoolScriptableDataListener>();
    fake->m_data = &cells.fakeUpgradePanelEnabled;
    fake->OnTrue.Add(shop.panel, &UiScreen::Show);
    fake->OnFalse.Add(shop.panel, &UiScreen::Hide);
    // A capacity level changes the vehicle's model: it rebuilds once the level is stored.
    capacity->onLevelBought.Add(capacity, [] {
        // The instance is looked up when a level is bought, not when the screen is built, so the
        // vehicle may come, go or be replaced in between. With no vehicle the rebuild is skipped.
        if (KorvexController* vehicle = KorvexController::instance) vehicle->SetNewCapacityLevel();
    });
    return shop.panel;
}

UiScreen* BuildWeaponsScreen(Transform& hud, GameCells& cells, PurchaseManager& purchases) {
    ShopScreen shop =
        BuildShopScreen(hud, "Weapons Screen", "WEAPONS", {&cells.openPanelEvent, &cells.openFakePanelEvent});
    Transform& card = *shop.card;
    SectionTitle(card, 0, "GUN");
    // A holder stretched over the card keeps the card's centre as its own, so RowY means the same
    // inside it. It lets PurchaseManager show or hide two cards through one object.
    GameObject* gunUpgrades = Element("Gun Upgrades", card, UiAnchor::Stretch, {0, 0}, {0, 0});
    CardPair(gunUpgrades->transform, 0,
             {"Gun Fire Rate", "FIRE RATE", &cells.fireRateLevel, std::string(SaveKeys::kGunFireRateLevel),
              EconomyTuning::kGunFireRatePrices, UpgradeType::Gun},
             {"Gun Damage", "GUN DAMAGE", &cells.fireDamageLevel, std::string(SaveKeys::kGunDamageLevel),
              EconomyTuning::kGunDamagePrices, UpgradeType::Gun},
             cells);
    SectionTitle(card, 1, "ROCKETS");
    GameObject* rocketUpgrades = Element("Rocket Upgrades", card, UiAnchor::Stretch, {0, 0}, {0, 0});
    CardPair(rocketUpgrades->transform, 1,
             {"Rocket Damage", "ROCKET DAMAGE", &cells.rocketDamageLevel, std::string(SaveKeys::kRocketDamageLevel),
              EconomyTuning::kRocketDamagePrices, UpgradeType::RocketLauncher},
             {"Rocket Blast", "BLAST RADIUS", &cells.boomRadiusLevel, std::string(SaveKeys::kRocketBlastAreaLevel),
              EconomyTuning::kRocketBlastPrices, UpgradeType::RocketLauncher},
             cells);

    purchases.priceToUnlockGun = EconomyTuning::kGunPrice;
    purchases.priceToUnlockRocketLauncher = EconomyTuning::kRocketLauncherPrice;
    purchases.gunUpgradePanel = gunUpgrades;
    purchases.upgradeRLPanel = rocketUpgrades;
    // Row 0, the same as the gun's upgrades above: the panel and the pair overlap, so just one of
    // them should be showing at a time.
    purchases.buyGunPanel = BuyPanel(card, 0, "Gun", "Shoots the zombies ahead", EconomyTuning::kGunPrice, purchases,
                                     &PurchaseManager::TryToPurchaseGun, &PurchaseManager::TryToPurchaseGunWithRV,
                                     purchases.onGunRefused, cells.cashInBank, purchases.rvButtonGun);
    purchases.buyRLPanel = BuyPanel(card, 1, "Rocket Launcher", "Blasts whole crowds",
                                    EconomyTuning::kRocketLauncherPrice, purchases, &PurchaseManager::TryToPurchaseRL,
                                    &PurchaseManager::TryToPurchaseRLWithRV, purchases.onRocketLauncherRefused,
                                    cells.cashInBank, purchases.rvButtonRL);
    purchases.rvName = &cells.rvName;
    purchases.adsEnabled = &cells.adsEnabled;
    purchases.adsAvailable = &cells.adsAvailable;
    purchases.currentlyWatchingRV = &cells.currentlyWatchingRV;
    purchases.watchingRV = &cells.currentlyWatchingRV;
    // Runs after the four panel pointers are set, since it picks which of them to show. The
    // section titles sit on the card itself, outside these panels, so they stay in either state.
    purchases.ShowWeaponPanels();

    // The video buttons and availability are looked at each time the panels show.
    purchases.RefreshOnPanelOpen({&cells.openPanelEvent, &cells.openFakePanelEvent});
    return shop.panel;
}

}  // namespace korvex
