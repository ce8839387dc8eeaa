/*
 * Builds the screen offered when a boost pickup is touched, and wires it to shared game cells and
 * events. The widgets go under a panel that starts hidden, while the controller and the listeners
 * sit on the root above it, which stays active. `pickedUpRVPickup` resets the buttons and shows
 * the panel; a press on the free or video button goes to the controller. Closing runs through
 * `closeRVPickupScreen`, whose listener hides the panel and tells the controller the offer is
 * over.
 */
#include "content/hud/RVPickupScreenContent.h"

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/IncomeTuning.h"
#include "content/hud/HudWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "retention/RVCollectibleController.h"
#include "ui/CloseOnEscape.h"

namespace korvex {

namespace {
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.35f};
constexpr glm::vec4 kCard{0.14f, 0.16f, 0.22f, 0.94f};
constexpr glm::vec4 kCardEdge{1.0f, 0.80f, 0.12f, 1.0f};
constexpr glm::vec4 kFreeGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kVideoPurple{0.55f, 0.35f, 0.95f, 1.0f};
constexpr glm::vec4 kCloseGrey{0.45f, 0.47f, 0.52f, 1.0f};
// The card hangs from the top edge, so the pickup floating before the camera (a little below the
// middle of the screen) stays in view under it, upright or sideways.
constexpr glm::vec2 kCardPosition{0.0f, -60.0f};
constexpr glm::vec2 kCardSize{980.0f, 460.0f};
}  // namespace

RVPickupScreenHud BuildRVPickupScreen(Transform* hudParent, GameCells& cells) {
    using namespace HudWidgets;
    BuildScope build;
    // Without a parent the screen gets a full-size canvas of its own. Its sort order of 10 keeps
    // it under the settings panel's canvas, which uses 30.
    if (!hudParent) {
        GameObject* canvas = GameObject::Create("Pickup Canvas");
        canvas->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
        canvas->AddComponent<UiCanvas>()->sortOrder = 10;
        hudParent = &canvas->transform;
    }
    RVPickupScreenHud hud;
    hud.root = Element("RV Pickup Screen", *hudParent, UiAnchor::Stretch, {0, 0}, {0, 0});

    GameObject* panel = Element("Panel", hud.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.panel = panel->AddComponent<UiScreen>();
    UiImage* dim = Image("Dim", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDim);
    // The dim fills the screen and takes the pointer, so a tap beside the card does not reach the
    // HUD beneath.
    dim->blocksPointer = true;
    UiImage* card = Image("Card", panel->transform, UiAnchor::Top, kCardPosition, kCardSize, kCard, UiIcon::None, 48.0f);
    card->borderColor = kCardEdge;
    card->borderWidth = 8.0f;
    Transform& inside = card->transform();
    Image("Star", inside, UiAnchor::TopLeft, {30, -25}, {120, 120}, Palette::kTitleYellow, UiIcon::Star);
    Label("Title", inside, UiAnchor::Top, {0, -25}, {640, 110}, 96.0f, Palette::kTitleYellow)->SetText("BOOST!");
    hud.description = Label("Description", inside, UiAnchor::Top, {0, -145}, {920, 90}, 60.0f, Palette::kPaper);
    // One place for both main buttons, as only one is offered at a time. At 560 wide and centred
    // on -150 they span -430 to 130; "No Thanks" spans 150 to 450, leaving a gap of 20 inside the
    // card's half width of 490.
    const glm::vec2 mainButton{-150.0f, 45.0f};
    hud.freeButton = Button("Collect", inside, UiAnchor::Bottom, mainButton, {560, 150}, "Collect", kFreeGreen);
    hud.watchButton = Button("Watch Video", inside, UiAnchor::Bottom, mainButton, {560, 150}, "Watch Video", kVideoPurple);
    Image("Play", hud.watchButton->transform(), UiAnchor::Left, {30, 0}, {80, 80}, Palette::kPaper, UiIcon::Play);
    hud.watchButton->gameObject().SetActive(false);
    hud.closeButton = Button("No Thanks", inside, UiAnchor::Bottom, {300, 55}, {300, 120}, "No Thanks", kCloseGrey);
    panel->AddComponent<CloseOnEscape>()->closeButton = hud.closeButton;  // Escape declines, never collects
    panel->SetActive(false);

    auto* controller = hud.root->AddComponent<RVCollectibleController>();
    controller->description = hud.description;
    controller->freeButton = &hud.freeButton->gameObject();
    controller->rvEnabledButton = &hud.watchButton->gameObject();
    // The controller keeps the addresses of these cells, as do the listeners and lambdas below, so
    // `cells` must outlive the screen.
    controller->rvName = &cells.rvName;
    controller->adsAvailable = &cells.adsAvailable;
    controller->currentlyWatchingRV = &cells.currentlyWatchingRV;
    controller->cashInBank = &cells.cashInBank;
    controller->currentLevel = &cells.currentLevel;
    // The index is the world number, so the amounts must go in from world 0 upwards:
    // InstantCash(0) lands at index 0, InstantCash(1) at index 1.
    for (int world = 0; world < IncomeTuning::kWorlds; ++world)
        controller->instantCashByWorld.push_back(IncomeTuning::InstantCash(world));
    controller->initiateRVPickupBoost = &cells.initiateRVPickupBoost;
    controller->closeRVPickupScreen = &cells.closeRVPickupScreen;
    hud.controller = controller;

    hud.freeButton->onClick.Add(controller, &RVCollectibleController::CollectForFree);
    hud.watchButton->onClick.Add(controller, &RVCollectibleController::WatchRVForPickup);
    ScriptableEvent* close = &cells.closeRVPickupScreen;
    // Declining raises the event instead of hiding the panel directly, so the controller hears of
    // it too.
    hud.closeButton->onClick.Add(hud.root, [close] { close->Invoke(); });

    // Opening: the buttons go back to what a never-taken kind offers before the controller looks at
    // the kind (the vehicle raises the event first, then hands over the kind).
    UiButton* freeButton = hud.freeButton;
    // Pointers for the lambda to copy: `hud` is a local, and a reference to it would dangle once
    // this function returns.
    UiButton* watchButton = hud.watchButton;
    BoolScriptableData* adsAvailable = &cells.adsAvailable;
    auto* onOpen = hud.root->AddComponent<ScriptableEventListener>();
    onOpen->m_event = &cells.pickedUpRVPickup;
    onOpen->OnInvoked.Add(hud.root, [freeButton, watchButton, adsAvailable] {
        freeButton->gameObject().SetActive(true);
        watchButton->gameObject().SetActive(false);
        // Read afresh at each opening; the `adsAvailable` listener below handles changes after
        // that.
        watchButton->SetInteractable(adsAvailable->Value());
    });
    onOpen->OnInvoked.Add(hud.panel, &UiScreen::Show);

    auto* onClose = hud.root->AddComponent<ScriptableEventListener>();
    onClose->m_event = &cells.closeRVPickupScreen;
    onClose->OnInvoked.Add(hud.panel, &UiScreen::Hide);
    onClose->OnInvoked.Add(controller, &RVCollectibleController::ScreenClosed);

    auto* onAds = hud.root->AddComponent<BoolScriptableDataListener>();
    onAds->m_data = &cells.adsAvailable;
    onAds->OnChanged.Add(hud.watchButton, &UiButton::SetInteractable);
    return hud;
}

}  // namespace korvex
