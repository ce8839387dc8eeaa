/*
 * Builds the screen that tells a returning player what was earned while away, and the controller
 * behind it. The root carries the controller and the focus listener, while everything visible sits
 * on a child panel that starts hidden, so hiding the screen leaves the logic active. The
 * controller receives the screen, the amount label, the earning rates and the cells it works with;
 * the build scope holds back waking until all of that is in place.
 */
#include "content/hud/OfflineEarningsContent.h"

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/EconomyTuning.h"
#include "content/economy/IncomeTuning.h"
#include "content/hud/HudWidgets.h"
#include "economy/OfflineRewardsController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/CloseOnEscape.h"

namespace korvex {

namespace {
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kCard{0.14f, 0.16f, 0.22f, 0.95f};
constexpr glm::vec4 kCashGreen{0.35f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kCollectGreen{0.25f, 0.75f, 0.30f, 1.0f};
}  // namespace

OfflineEarningsHud BuildOfflineEarnings(Transform& hud, GameCells& cells) {
    BuildScope build;  // wakes once every field is set
    using namespace HudWidgets;
    OfflineEarningsHud built;
    built.root = Element("Offline Earnings", hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* panel = Element("Panel", built.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    built.screen = panel->AddComponent<UiScreen>();
    // Covers the whole parent and takes pointer input, so taps beside the card do not reach the
    // interface underneath.
    Image("Dim", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDim)->blocksPointer = true;
    UiImage* card =
        Image("Card", panel->transform, UiAnchor::Center, {0, 40}, {880, 720}, kCard, UiIcon::None, 52.0f);
    card->borderColor = kCashGreen;
    card->borderWidth = 8.0f;
    Transform& inside = card->transform();
    Label("Title", inside, UiAnchor::Top, {0, -40}, {820, 110}, 84.0f, Palette::kTitleYellow)
        ->SetText("Welcome back!");
    Label("Reason", inside, UiAnchor::Top, {0, -160}, {820, 70}, 48.0f, Palette::kPaper)
        ->SetText("Your survivors earned while you were away");
    // The icon spans -265 to -135 from the card's centre and the amount's box starts at -120,
    // which leaves 15 pixels between them.
    Image("Cash", inside, UiAnchor::Center, {-200, -20}, {130, 130}, kCashGreen, UiIcon::Cash);
    built.amount = Label("Amount", inside, UiAnchor::Center, {80, -20}, {400, 130}, 110.0f, kCashGreen);
    built.amount->SetText(OfflineRewardsController::ShownAmount(0));
    built.collectButton =
        Button("Collect", inside, UiAnchor::Bottom, {0, 55}, {560, 160}, "Collect", kCollectGreen);
    // The click handler added here just hides the screen; the bank cell goes to the controller,
    // not to this button.
    built.collectButton->onClick.Add(built.screen, &UiScreen::Hide);
    // Escape is tied to the Collect button, so both ways of closing share one path.
    panel->AddComponent<CloseOnEscape>()->closeButton = built.collectButton;
    panel->SetActive(false);

    auto* controller = built.root->AddComponent<OfflineRewardsController>();
    controller->cashPerSurvivorPerMinuteOffline = EconomyTuning::kCashPerSurvivorPerMinuteOffline;
    // The controller's list is indexed by world, so caps are appended in world order from 0, one
    // for each configured world.
    for (int world = 0; world < IncomeTuning::kWorlds; ++world)
        controller->maxEarningsByWorld.push_back(IncomeTuning::WindfallCap(world));
    controller->offlineEarningsScreen = built.screen;
    controller->offlineEarningsNumber = built.amount;
    controller->cashInBank = &cells.cashInBank;
    controller->amountToForceAddOnEnable = &cells.amountToForceAddOnEnable;
    controller->forceEnableIdleEarnings = &cells.forceEnableIdleEarnings;
    controller->offlineEarningsSettled = &cells.offlineEarningsSettled;
    controller->quitRecordSeconds = EconomyTuning::kQuitRecordSeconds;
    // Losing window focus counts as a possible quit: the moment is recorded then, without waiting
    // for an orderly shutdown that may never come. The listener sits on the root because the panel
    // is inactive for most of play.
    auto* focus = built.root->AddComponent<ScriptableEventListener>();
    focus->m_event = &cells.windowLostFocus;
    focus->OnInvoked.Add(controller, &OfflineRewardsController::RecordQuit);
    built.controller = controller;
    return built;
}

}  // namespace korvex
