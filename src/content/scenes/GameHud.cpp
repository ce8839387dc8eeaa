#include "content/scenes/GameHud.h"

#include "cells/components/DataListeners.h"
#include "cells/components/UpdateTextBasedOnScriptableData.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/GarageContent.h"
#include "content/economy/ShopScreenContent.h"
#include "content/economy/UpgradeScreensContent.h"
#include "content/hud/ConsoleUiSwitches.h"
#include "content/hud/AdsContent.h"
#include "content/hud/BackToHubPointerContent.h"
#include "content/hud/DailyEventsContent.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/BossHealthBarContent.h"
#include "content/hud/InterfaceHelpersContent.h"
#include "content/hud/LevelProgressContent.h"
#include "content/hud/LoseScreenContent.h"
#include "content/hud/NearestCrowdContent.h"
#include "content/hud/OfflineEarningsContent.h"
#include "levels/BackToHubPointer.h"
#include "levels/NearestCrowdPointer.h"
#include "levels/UpdateSectionCounts.h"
#include "content/hud/RVPickupScreenContent.h"
#include "content/hud/SaveProblemNoticeContent.h"
#include "content/hud/SettingsPanelContent.h"
#include "content/hud/TutorialContent.h"
#include "content/hud/SurvivorChoiceContent.h"
#include "content/vehicles/FuelContent.h"
#include "platform/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapePlacement.h"
#include "ui/DriveHint.h"
#include "ui/FuelGaugeFill.h"
#include "ui/SignalTint.h"
#include "ui/ScreenHotkey.h"
#include "ui/StackCountText.h"

namespace korvex {

namespace {

using namespace HudWidgets;

constexpr glm::vec4 kStackGreen{0.45f, 0.90f, 0.40f, 1.0f};
constexpr glm::vec2 kCashPanelSize{340, 110};

UiRect* BuildBankedCash(Transform& hud, GameCells& cells) {
    GameObject* panel = Element("Banked Cash", hud, UiAnchor::TopRight, {-40, -40}, kCashPanelSize);
    Image("Panel", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, 55.0f)->SetAlpha(0.75f);
    Image("Coin", panel->transform, UiAnchor::Left, {20, 0}, {80, 80}, Palette::kTitleYellow, UiIcon::Cash);
    // Right of the icon, shrinking to fit: seven digits still clear it.
    TextLabel* amount = Label("Amount", panel->transform, UiAnchor::Right, {-20, 0}, {205, 90}, 64.0f, Palette::kPaper);
    auto* shown = panel->AddComponent<UpdateTextBasedOnScriptableData>();
    shown->text = amount;
    shown->data = &cells.cashInBank;
    auto* listener = panel->AddComponent<IntScriptableDataListener>();
    listener->m_data = &cells.cashInBank;
    listener->OnChanged.Add(shown, &UpdateTextBasedOnScriptableData::UpdateText);
    return panel->GetComponent<UiRect>();
}

// Under the banked cash: the bills on the vehicle against what the stack holds.
UiRect* BuildStackCount(Transform& hud) {
    GameObject* panel = Element("Carried Cash", hud, UiAnchor::TopRight, {-40, -165}, {kCashPanelSize.x, 90});
    Image("Panel", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, 45.0f)->SetAlpha(0.75f);
    Image("Bills", panel->transform, UiAnchor::Left, {26, 0}, {68, 68}, kStackGreen, UiIcon::Cash);
    TextLabel* count = Label("Count", panel->transform, UiAnchor::Right, {-20, 0}, {205, 74}, 52.0f, kStackGreen);
    count->SetText("0/0");
    panel->AddComponent<StackCountText>()->text = count;
    return panel->GetComponent<UiRect>();
}

// Until the player first steers: under the vehicle on a wide window, under the section counts on a
// tall one; clear of the ad banner, the resting stick and the vehicle itself.
void BuildDriveHint(Transform& hud) {
    GameObject* hint = Element("Drive Hint", hud, UiAnchor::Bottom, {0, 232}, {640, 110});
    auto* shape = hint->AddComponent<UiShapePlacement>();
    shape->landscape = {UiAnchor::Bottom, {0, 232}, {640, 110}};
    shape->portrait = {UiAnchor::TopRight, {-40, -640}, {560, 110}};
    Image("Panel", hint->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, 36.0f)->SetAlpha(0.6f);
    Label("Touch", hint->transform, UiAnchor::TopStretch, {0, -6}, {-40, 54}, 48.0f, Palette::kPaper)->SetText("Drag to drive");
    Label("Keys", hint->transform, UiAnchor::BottomStretch, {0, 8}, {-40, 40}, 34.0f, Palette::kTitleYellow)
        ->SetText("or WASD, arrow keys, a gamepad stick");
    hint->AddComponent<DriveHint>();
}

// The can and its bar under one full-screen element, which the tutorial hides until its step.
GameObject* BuildFuelGauge(Transform& hudRoot, GameCells& cells) {
    GameObject* meter = Element("Fuel Meter", hudRoot, UiAnchor::Stretch, {0, 0}, {0, 0});
    Transform& hud = meter->transform;
    GameObject* gauge = Element("Fuel Gauge", hud, UiAnchor::TopLeft, {40, -190}, {90, 90});
    UiImage* can = Image("Can", gauge->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, glm::vec4(1.0f), UiIcon::FuelCan);
    // The bar is an upright gauge turned a quarter clockwise about its foot, so that it fills left to
    // right and its own height, which grows with the tank's capacity level, is its length on screen.
    FillImage* bar = Bar("Fuel", hud, UiAnchor::TopLeft, {150, -233}, {56, 300}, glm::vec4(1.0f));
    bar->method = FillImage::Method::Vertical;
    bar->cornerRadius = 28.0f;
    bar->gameObject().GetComponent<UiRect>()->SetPivot({0.5f, 0.0f});
    bar->transform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    AddFuelMeterSize(bar->gameObject(), cells);
    auto* follower = gauge->AddComponent<FuelGaugeFill>();
    follower->fill = bar;
    auto* canTint = can->gameObject().AddComponent<SignalTint>();
    canTint->graphic = can;
    canTint->colourVision = &cells.colourVision;
    canTint->signal = Signal::FuelOk;
    auto* barTint = bar->gameObject().AddComponent<SignalTint>();
    barTint->graphic = bar;
    barTint->colourVision = &cells.colourVision;
    barTint->signal = Signal::FuelOk;
    auto* low = gauge->AddComponent<BoolScriptableDataListener>();
    low->m_data = &cells.lowOnGas;
    low->OnTrue.Add(barTint, &SignalTint::SetSignal, Signal::FuelLow);
    low->OnFalse.Add(barTint, &SignalTint::SetSignal, Signal::FuelOk);
    return meter;
}

void BuildJoystick(Transform& hud, GameCells& cells) {
    GameObject* stickArea = GameObject::Create("Joystick", &hud);
    auto* joystick = stickArea->AddComponent<Joystick>();
    joystick->showAtRest = true;
    joystick->restPosition = {0.78f, 0.3f};  // lower right: clear of the vehicle, the hint and the banner
    auto* hide = stickArea->AddComponent<BoolScriptableDataListener>();
    hide->m_data = &cells.hideJoystick;
    hide->OnChanged.Add(joystick, [joystick](bool hidden) { joystick->hidden = hidden; });
}

}  // namespace

void GameHud::KeepPointersClearOf(UiRect* element) const {
    if (!element) return;
    if (crowdPointer) crowdPointer->keepClearOf.push_back(element);
    if (hubPointer) hubPointer->keepClearOf.push_back(element);
}

GameHud BuildGameHud(GameCells& cells, const SettingsPanelHud& settings, PurchaseManager& purchases) {
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    hud->AddComponent<UiCanvas>()->sortOrder = 10;
    BuildJoystick(hud->transform, cells);
    UiRect* bankedCash = BuildBankedCash(hud->transform, cells);
    UiRect* carriedCash = BuildStackCount(hud->transform);
    TutorialTargets tutorialTargets;
    tutorialTargets.fuelGauge = BuildFuelGauge(hud->transform, cells);
    BuildDriveHint(hud->transform);
    BuildSettingsButton(hud->transform, *settings.panel);
    tutorialTargets.progressBar = BuildLevelProgressHud(&hud->transform, cells).root;
    BuildBossHealthBar(hud->transform, cells);
    const NearestCrowdHud crowd = BuildNearestCrowdHud(hud->transform);
    // On a low window the banner's limit lifts the pointers into the cash panels' corner.
    crowd.pointer->keepClearOf.insert(crowd.pointer->keepClearOf.end(), {bankedCash, carriedCash});
    GameHud built;
    built.crowdPointer = crowd.pointer;
    built.hubPointer = BuildBackToHubPointer(&hud->transform, cells.inHubArea, cells.lowOnGas);
    built.hubPointer->keepClearOf = crowd.pointer->keepClearOf;
    // On a low window with the banner up the pointers run along the top, across the progress bar.
    built.KeepPointersClearOf(tutorialTargets.progressBar->GetComponent<UiRect>());
    const DailyEventsHud daily = BuildDailyEventsHud(&hud->transform, cells.cashInBank, cells.currentLevel);
    if (daily.openButton) built.KeepPointersClearOf(daily.openButton->gameObject().GetComponent<UiRect>());
    settings.escape->yieldTo.push_back(daily.panel);  // Escape closes the missions before opening settings
    // Escape on the pickup offer or the lose screen leaves it by its own button and opens nothing else.
    settings.escape->yieldTo.push_back(BuildRVPickupScreen(&hud->transform, cells).panel);
    BuildBankFirstMessage(hud->transform, cells);
    // Escape on an open shop closes it and opens nothing else.
    for (UiScreen* shop : {BuildUpgradesScreen(hud->transform, cells), BuildWeaponsScreen(hud->transform, cells, purchases),
                           BuildGarageScreen(hud->transform, cells)})
        settings.escape->yieldTo.push_back(shop);
    // The close-up frames the survivor where the progress and the section counts sit.
    settings.escape->yieldTo.push_back(
        BuildSurvivorChoiceScreen(hud->transform, cells,
                                  {tutorialTargets.progressBar, &crowd.sectionCounts->gameObject()})
            .panel);
    settings.escape->yieldTo.push_back(BuildLoseScreen(&hud->transform, cells).panel);
    settings.escape->yieldTo.push_back(BuildOfflineEarnings(hud->transform, cells).screen);
    BuildTutorial(hud->transform, cells, tutorialTargets);
    BuildTransitionScreen(hud->transform, cells);
    BuildSaveProblemNotice(hud->transform);
    BuildAds(nullptr, cells);
    BuildConsoleUiSwitches(*hud, cells);
    return built;
}

}  // namespace korvex
