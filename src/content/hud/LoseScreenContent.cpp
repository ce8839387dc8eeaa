/*
 * Builds the panel for a failed run and wires the events that open it or pass it by. Two callbacks
 * carry the logic: `open` writes the cost, stops the vehicle and shows the panel, while `goOn`
 * revives, resets, lets the player drive again and hides it. For both failure events, the
 * `disableFailScreen` cell picks which of the two runs. The listeners live on the root, which
 * stays active while the panel comes and goes.
 */
#include "content/hud/LoseScreenContent.h"

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/CloseOnEscape.h"
#include "ui/UIManager.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {
constexpr glm::vec4 kDim{0.05f, 0.0f, 0.0f, 0.55f};
constexpr glm::vec4 kCard{0.14f, 0.12f, 0.16f, 0.95f};
constexpr glm::vec4 kDanger{0.92f, 0.22f, 0.20f, 1.0f};
constexpr glm::vec4 kCashGreen{0.35f, 0.80f, 0.35f, 1.0f};
constexpr glm::vec4 kGoOnGreen{0.25f, 0.75f, 0.30f, 1.0f};
/// Seconds before a failed run goes on by itself while the console hides the lose screen.
constexpr float kGoOnWithoutScreenDelay = 0.5f;
}  // namespace

// Forwards to UIManager, which owns the format, so the halving and the sign are not written a
// second time here.
std::string LoseScreenTexts::LostCash(int stackedBills) { return UIManager::LostCashText(stackedBills); }

LoseScreenHud BuildLoseScreen(Transform* hudParent, GameCells& cells) {
    using namespace HudWidgets;
    BuildScope build;
    // Without a parent the screen gets a canvas of its own, and `hudParent` is pointed at it so
    // that the rest of the build is the same in both cases. Its sort order of 20 is higher than
    // the 10 the pickup screen gives its own canvas.
    if (!hudParent) {
        GameObject* canvas = GameObject::Create("Lose Canvas");
        canvas->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        canvas->AddComponent<UiCanvas>()->sortOrder = 20;
        hudParent = &canvas->transform;
    }
    LoseScreenHud hud;
    hud.root = Element("Lose Screen", *hudParent, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* panel = Element("Panel", hud.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.panel = panel->AddComponent<UiScreen>();
    Image("Dim", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDim)->blocksPointer = true;
    // Fits a sideways window too (1080 reference pixels high), clear of the banner at the bottom.
    UiImage* card = Image("Card", panel->transform, UiAnchor::Center, {0, 40}, {880, 800}, kCard, UiIcon::None, 52.0f);
    card->borderColor = kDanger;
    card->borderWidth = 8.0f;
    Transform& inside = card->transform();
    Image("Skull", inside, UiAnchor::Top, {0, -30}, {190, 190}, Palette::kPaper, UiIcon::Skull)->iconDetailColor =
        Palette::kInk;
    // Starts 230 below the card's top, just clear of the skull, which ends at 30 + 190 = 220.
    hud.title = Label("Title", inside, UiAnchor::Top, {0, -230}, {840, 130}, 104.0f, kDanger);
    hud.title->SetText(LoseScreenTexts::kKilled);
    Label("Cost", inside, UiAnchor::Center, {0, -10}, {800, 70}, 50.0f, Palette::kPaper)->SetText("Going on costs half your cash");
    Image("Cash", inside, UiAnchor::Center, {-120, -110}, {110, 110}, kCashGreen, UiIcon::Cash);
    hud.lostCash = Label("Lost Cash", inside, UiAnchor::Center, {60, -110}, {260, 110}, 96.0f, kDanger);
    hud.lostCash->SetText(LoseScreenTexts::LostCash(0));
    hud.goOnButton = Button("Go On", inside, UiAnchor::Bottom, {0, 55}, {600, 160}, "Go On", kGoOnGreen);
    panel->AddComponent<CloseOnEscape>()->closeButton = hud.goOnButton;  // the only way out, so Escape goes on too
    panel->SetActive(false);

    auto* texts = hud.root->AddComponent<UIManager>();
    texts->lostCashCount = hud.lostCash;
    texts->loseText = hud.title;
    hud.texts = texts;
    // Plain pointers for the lambdas to capture by value. They run long after this function has
    // returned, when a reference to the local `hud` would dangle.
    UiScreen* screen = hud.panel;
    BoolScriptableData* outOfFuel = &cells.outOfFuel;

    // The amount is written before the panel shows, so the player does not see the one from an
    // earlier failure. With no vehicle in the scene the stop is skipped and the screen still
    // opens.
    auto open = [texts, screen] {
        texts->UpdateLostCashCount();
        if (KorvexController::instance) KorvexController::instance->DisableMovement();
        screen->Show();
    };
    // Shared by the button and the delayed listener below; on the delayed path, Hide meets a panel
    // that was not opened for this failure. Both instances are looked up at the call and checked
    // for null, so the fuel flag is cleared and the panel hidden even without a vehicle.
    auto goOn = [outOfFuel, screen] {
        if (KorvexController* vehicle = KorvexController::instance) {
            vehicle->RevivePlayerFromDeath();
            vehicle->ResetGameplayToBase();
        }
        outOfFuel->SetValue(false);
        if (PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance) driving->SetCanWalk();
        screen->Hide();
    };
    hud.goOnButton->onClick.Add(hud.root, goOn);

    auto* killed = hud.root->AddComponent<ScriptableEventListener>();
    killed->m_event = &cells.diedByBoss;
    killed->OnInvoked.Add(texts, &UIManager::SetLoseTextToKilledByBoss);

    // Running dry is handled here as a death too: besides setting the title, it calls
    // KillPlayerNow.
    auto* dry = hud.root->AddComponent<ScriptableEventListener>();
    dry->m_event = &cells.ranOutOfGas;
    dry->OnInvoked.Add(texts, &UIManager::SetLoseTextToRanOutOfGas);
    dry->OnInvoked.Add(hud.root, [] {
        if (KorvexController::instance) KorvexController::instance->KillPlayerNow();
    });

    // Adds two listeners for each failure event, four in all, which read the same cell in opposite
    // senses. With `disableFailScreen` false, `open` runs through the inverted check; with it
    // true, `goOn` runs after 0.5 seconds. Dropping `inverse` would make both answer to the same
    // setting.
    for (ScriptableEvent* failed : {&cells.killPlayer, &cells.ranOutOfGas}) {
        auto* show = hud.root->AddComponent<ScriptableEventListenerWithBoolCheck>();
        show->m_event = failed;
        show->boolToCheck = &cells.disableFailScreen;
        show->inverse = true;
        show->OnInvoked.Add(hud.root, open);
        // Later than the vehicle's own reaction to the event, whichever listener runs first.
        auto* skip = hud.root->AddComponent<ScriptableEventListenerInvokeWithDelayWithBoolCheck>();
        skip->m_event = failed;
        skip->boolToCheck = &cells.disableFailScreen;
        skip->delay = kGoOnWithoutScreenDelay;
        skip->OnInvoked.Add(hud.root, goOn);
    }
    return hud;
}

}  // namespace korvex
