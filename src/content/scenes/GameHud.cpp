#include "content/scenes/GameHud.h"

#include "cells/components/DataListeners.h"
#include "cells/components/UpdateTextBasedOnScriptableData.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/AdsContent.h"
#include "content/hud/BackToHubPointerContent.h"
#include "content/hud/DailyEventsContent.h"
#include "content/hud/HudWidgets.h"
#include "content/hud/LevelProgressContent.h"
#include "content/hud/LoseScreenContent.h"
#include "content/hud/NearestCrowdContent.h"
#include "content/hud/RVPickupScreenContent.h"
#include "content/hud/SettingsPanelContent.h"
#include "platform/GameObject.h"
#include "platform/input/Joystick.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "ui/FuelGaugeFill.h"

namespace korvex {

namespace {

using namespace HudWidgets;

constexpr glm::vec4 kFuelColor{1.0f, 0.55f, 0.15f, 1.0f};

void BuildBankedCash(Transform& hud, GameCells& cells) {
    GameObject* panel = Element("Banked Cash", hud, UiAnchor::TopRight, {-40, -40}, {340, 110});
    Image("Panel", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, 55.0f)->SetAlpha(0.75f);
    Image("Coin", panel->transform, UiAnchor::Left, {60, 0}, {80, 80}, Palette::kTitleYellow, UiIcon::Cash);
    TextLabel* amount = Label("Amount", panel->transform, UiAnchor::Right, {-30, 0}, {220, 90}, 64.0f, Palette::kPaper);
    auto* shown = panel->AddComponent<UpdateTextBasedOnScriptableData>();
    shown->text = amount;
    shown->data = &cells.cashInBank;
    auto* listener = panel->AddComponent<IntScriptableDataListener>();
    listener->m_data = &cells.cashInBank;
    listener->OnChanged.Add(shown, &UpdateTextBasedOnScriptableData::UpdateText);
}

void BuildFuelGauge(Transform& hud, GameCells& cells) {
    GameObject* gauge = Element("Fuel Gauge", hud, UiAnchor::TopLeft, {40, -190}, {90, 90});
    Image("Can", gauge->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kFuelColor, UiIcon::FuelCan);
    FillImage* bar = Bar("Fuel", hud, UiAnchor::TopLeft, {150, -205}, {300, 56}, kFuelColor);
    auto* follower = gauge->AddComponent<FuelGaugeFill>();
    follower->fill = bar;
    auto* low = gauge->AddComponent<BoolScriptableDataListener>();
    low->m_data = &cells.lowOnGas;
    low->OnTrue.Add(bar, [bar] { bar->SetColor({0.95f, 0.2f, 0.15f, 1.0f}); });
    low->OnFalse.Add(bar, [bar] { bar->SetColor(kFuelColor); });
}

void BuildJoystick(Transform& hud, GameCells& cells) {
    GameObject* stickArea = GameObject::Create("Joystick", &hud);
    auto* joystick = stickArea->AddComponent<Joystick>();
    auto* hide = stickArea->AddComponent<BoolScriptableDataListener>();
    hide->m_data = &cells.hideJoystick;
    hide->OnChanged.Add(joystick, [joystick](bool hidden) { joystick->hidden = hidden; });
}

}  // namespace

void BuildGameHud(GameCells& cells, UiScreen& settings) {
    GameObject* hud = GameObject::Create("HUD");
    hud->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    hud->AddComponent<UiCanvas>()->sortOrder = 10;
    BuildJoystick(hud->transform, cells);
    BuildBankedCash(hud->transform, cells);
    BuildFuelGauge(hud->transform, cells);
    BuildSettingsButton(hud->transform, settings);
    BuildLevelProgressHud(&hud->transform, cells);
    BuildNearestCrowdHud(hud->transform);
    BuildBackToHubPointer(&hud->transform, cells.inHubArea, cells.lowOnGas);
    BuildDailyEventsHud(&hud->transform, cells.cashInBank, cells.currentLevel);
    BuildRVPickupScreen(&hud->transform, cells);
    BuildLoseScreen(&hud->transform, cells);
    BuildAds(nullptr, cells);
}

}  // namespace korvex
