#include "content/hud/SurvivorChoiceContent.h"

#include <memory>

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScreen.h"
#include "survivors/SurvivorStandController.h"
#include "ui/GamePause.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {
constexpr glm::vec4 kCard{0.12f, 0.14f, 0.18f, 0.92f};
constexpr glm::vec4 kSaveGreen{0.25f, 0.75f, 0.30f, 1.0f};
constexpr glm::vec4 kLeaveRed{0.88f, 0.28f, 0.22f, 1.0f};

// Looked up at the moment of a press, not once at build time, so the answer goes to the stand that
// is current then. Null when there is no vehicle or no current stand, and both buttons then do
// nothing.
SurvivorStandController* EnteredStand() {
    KorvexController* vehicle = KorvexController::instance;
    return vehicle ? vehicle->currentSurvivorStandController.Get() : nullptr;
}
}  // namespace

SurvivorChoiceHud BuildSurvivorChoiceScreen(Transform& hudParent, GameCells& cells,
                                            const std::vector<GameObject*>& outOfTheWay) {
    using namespace HudWidgets;
    BuildScope build;
    SurvivorChoiceHud hud;
    hud.root = Element("Survivor Choice Screen", hudParent, UiAnchor::Stretch, {0, 0}, {0, 0});
    GameObject* panel = Element("Panel", hud.root->transform, UiAnchor::Stretch, {0, 0}, {0, 0});
    hud.panel = panel->AddComponent<UiScreen>();
    // The close-up of the survivor stays in view above the card.
    UiImage* card = Image("Card", panel->transform, UiAnchor::Bottom, {0, 130}, {960, 400}, kCard, UiIcon::None, 48.0f);
    card->blocksPointer = true;
    card->borderColor = Palette::kTitleYellow;
    card->borderWidth = 6.0f;
    Transform& inside = card->transform();
    Label("Title", inside, UiAnchor::Top, {0, -20}, {900, 100}, 80.0f, Palette::kTitleYellow)->SetText("Save the survivor?");
    Label("Hint", inside, UiAnchor::Top, {0, -118}, {900, 60}, 42.0f, Palette::kPaper)
        ->SetText("Drive them home to earn while you're away");
    hud.saveButton = Button("Save", inside, UiAnchor::Bottom, {-220, 35}, {380, 140}, "Save", kSaveGreen);
    hud.leaveButton = Button("Leave", inside, UiAnchor::Bottom, {220, 35}, {380, 140}, "Leave", kLeaveRed);
    // Nothing fights on while the player chooses (the close-up blends in on real time); play goes
    // on as soon as the choice is made, while the card fades.
    GameObject* pause = GameObject::Create("Pause", &panel->transform);
    pause->AddComponent<GamePause>();
    pause->SetActive(false);
    panel->SetActive(false);

    UiScreen* screen = hud.panel;
    hud.saveButton->onClick.Add(hud.root, [] {
        if (SurvivorStandController* stand = EnteredStand()) stand->ChooseToSave();
    });
    hud.leaveButton->onClick.Add(hud.root, [] {
        if (SurvivorStandController* stand = EnteredStand()) stand->ChooseToLeave();
    });

    auto* open = hud.root->AddComponent<ScriptableEventListener>();
    open->m_event = &cells.initiateSurvivorChoice;
    // The parts hidden for this choice, by weak handle: only those come back after it.
    auto hidden = std::make_shared<std::vector<Ref<GameObject>>>();
    open->OnInvoked.Add(hud.root, [screen, pause, outOfTheWay, hidden] {
        if (KorvexController::instance) KorvexController::instance->DisableMovement();
        pause->SetActive(true);
        screen->Show();
        for (GameObject* part : outOfTheWay)
            if (part && part->ActiveSelf()) {
                part->SetActive(false);
                hidden->push_back(part);
            }
    });
    auto* made = hud.root->AddComponent<ScriptableEventListener>();
    made->m_event = &cells.madeSurvivorChoice;
    made->OnInvoked.Add(hud.root, [screen, pause, hidden] {
        pause->SetActive(false);
        // An automatic rescue makes a choice with no screen open: the vehicle was never stopped.
        if (!screen->IsShown()) return;
        screen->Hide();
        for (const Ref<GameObject>& part : *hidden)
            if (GameObject* shown = part.Get()) shown->SetActive(true);
        hidden->clear();
        // A pickup's offer that came up meanwhile keeps the vehicle stopped until it is closed.
        const KorvexController* vehicle = KorvexController::instance;
        if (vehicle && vehicle->rvCollectibleInScreen) return;
        if (PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance) driving->SetCanWalk();
    });
    return hud;
}

}  // namespace korvex
