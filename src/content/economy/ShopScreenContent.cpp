#include "content/economy/ShopScreenContent.h"

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/economy/EconomyTuning.h"
#include "content/hud/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "ui/CloseOnEscape.h"
#include "ui/RefusalCue.h"
#include "vehicle/CameraController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {
using namespace HudWidgets;
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.45f};
constexpr glm::vec4 kCard{0.14f, 0.16f, 0.22f, 0.96f};
constexpr glm::vec4 kCardEdge{1.0f, 0.80f, 0.12f, 1.0f};
constexpr glm::vec4 kCloseGrey{0.45f, 0.47f, 0.52f, 1.0f};
constexpr glm::vec4 kMessageRed{0.80f, 0.22f, 0.18f, 0.95f};
constexpr glm::vec4 kRefusedFlash{0.95f, 0.12f, 0.10f, 0.85f};
constexpr glm::vec4 kRefusedText{1.0f, 0.42f, 0.36f, 1.0f};
constexpr float kRefusedTextHeight = 56.0f;
}  // namespace

ShopScreen BuildShopScreen(Transform& hud, const std::string& name, const std::string& title,
                           std::initializer_list<ScriptableEvent*> openedBy) {
    ShopScreen shop;
    shop.root = Element(name, hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* panel = Element("Panel", shop.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    shop.panel = panel->AddComponent<UiScreen>();
    Image("Dim", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDim)->blocksPointer = true;
    UiImage* card =
        Image("Card", panel->transform, UiAnchor::Center, kShopCardPosition, kShopCardSize, kCard, UiIcon::None, 48.0f);
    card->borderColor = kCardEdge;
    card->borderWidth = 8.0f;
    shop.card = &card->transform();
    Label("Title", *shop.card, UiAnchor::Top, {0, -18}, {700, 90}, 76.0f, Palette::kTitleYellow)->SetText(title);
    shop.closeButton = Button("Close", *shop.card, UiAnchor::TopRight, {-22, -22}, {96, 96}, "", kCloseGrey);
    Image("Cross", shop.closeButton->transform(), UiAnchor::Center, {0, 0}, {60, 60}, Palette::kPaper, UiIcon::Cross);
    panel->AddComponent<CloseOnEscape>()->closeButton = shop.closeButton;
    panel->SetActive(false);

    UiScreen* screen = shop.panel;
    shop.closeButton->onClick.Add(screen, [screen] {
        screen->Hide();
        if (PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance) driving->SetCanWalk();
    });
    // The shop's camera frames the parked vehicle while the panel is up; however the panel goes,
    // the view goes back.
    screen->onHidden.Add(screen, [] {
        if (CameraController* cameras = CameraController::instance) cameras->CloseShopCam();
    });
    for (ScriptableEvent* event : openedBy) {
        auto* opener = shop.root->AddComponent<ScriptableEventListener>();
        opener->m_event = event;
        opener->OnInvoked.Add(screen, &UiScreen::Show);
        opener->OnInvoked.Add(screen, [] {
            if (CameraController* cameras = CameraController::instance) cameras->OpenShopCam();
        });
    }
    return shop;
}

RefusalCue* AddRefusalCue(UiButton& price, ActionList<>& refused, const std::string& text) {
    Transform& at = price.transform();
    UiImage* flash = Image("Refused Flash", at, UiAnchor::Stretch, {0, 0}, {0, 0}, kRefusedFlash, UiIcon::None,
                           price.cornerRadius);
    // Just over the price and no wider, so the cards beside it never cover it.
    const float width = price.gameObject().GetComponent<UiRect>()->SizeDelta().x;
    TextLabel* message = Label("Refused Message", at, UiAnchor::Top, {0, kRefusedTextHeight * 0.5f + 6.0f},
                               {width, kRefusedTextHeight}, 44.0f, kRefusedText);
    message->SetText(text);
    auto* cue = price.gameObject().AddComponent<RefusalCue>();
    cue->shaken = price.gameObject().GetComponent<UiRect>();
    cue->flash = flash;
    cue->message = &message->gameObject();
    cue->shakeSeconds = EconomyTuning::kRefusedShakeSeconds;
    cue->shakeAmplitude = EconomyTuning::kRefusedShakePixels;
    cue->flashSeconds = EconomyTuning::kRefusedFlashSeconds;
    cue->messageSeconds = EconomyTuning::kRefusedMessageSeconds;
    refused.Add(cue, &RefusalCue::Play);
    return cue;
}

// The notice has no close button and no dimmer: a single stashCashFirst event drives both its
// appearance and its removal.
void BuildBankFirstMessage(Transform& hud, GameCells& cells) {
    GameObject* root = Element("Bank First Message", hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* panel = Element("Message", root->transform, UiAnchor::Center, {0, 300}, {900, 190});
    auto* screen = panel->AddComponent<UiScreen>();
    Image("Backdrop", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kMessageRed, UiIcon::None, 50.0f);
    Image("Cash", panel->transform, UiAnchor::Left, {80, 0}, {110, 110}, Palette::kTitleYellow, UiIcon::Cash);
    Label("Text", panel->transform, UiAnchor::Right, {-30, 0}, {700, 150}, 64.0f, Palette::kPaper)
        ->SetText("Bank your cash first!");
    panel->SetActive(false);

    auto* show = root->AddComponent<ScriptableEventListener>();
    show->m_event = &cells.stashCashFirst;
    show->OnInvoked.Add(screen, &UiScreen::Show);
    auto* hide = root->AddComponent<ScriptableEventListenerInvokeWithDelay>();
    hide->m_event = &cells.stashCashFirst;
    // Counts from the event, so a notice raised at 10 seconds is hidden at 12.5.
    hide->delay = EconomyTuning::kBankFirstMessageSeconds;
    hide->OnInvoked.Add(screen, &UiScreen::Hide);
}

}  // namespace korvex
