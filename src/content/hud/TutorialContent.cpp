#include "content/hud/TutorialContent.h"

#include <string>

#include "cells/components/DataListeners.h"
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
#include "ui/ButtonPulse.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPointer.h"
#include "ui/TutorialTarget.h"
#include "vehicle/KorvexController.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {

namespace {
using namespace HudWidgets;

constexpr glm::vec4 kCard{0.12f, 0.14f, 0.20f, 0.94f};
constexpr glm::vec4 kCardEdge{1.0f, 0.84f, 0.20f, 1.0f};
constexpr glm::vec4 kPointerYellow{1.0f, 0.84f, 0.20f, 1.0f};
constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.25f};
constexpr glm::vec2 kPanelSize{760, 300};
constexpr glm::vec2 kMarkerSize{220, 220};

// Holds what differs from one panel to the next; size, colours and text layout are fixed in Panel.
// It stores bare pointers, so the strings must last through the Panel call, as the literals passed
// below do.
struct PanelSpec {
    const char* name;
    UiAnchor anchor;
    glm::vec2 position;
    const char* title;
    const char* text;
};

// A card with a title, a line of help and the hint that a tap goes on, over a light dim that takes
// the tap: the game is frozen beneath, so nothing under it is in play. The home step leaves the
// screen open instead, since its answer is the home button itself.
GameObject* Panel(Transform& hud, const PanelSpec& spec, bool waitsForTap = true) {
    GameObject* panel = Element(spec.name, hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    panel->AddComponent<UiScreen>()->transition = UiScreen::Transition::Fade;
    panel->AddComponent<TutorialTarget>();
    // The dim stretches over the whole panel, so a press beside the card is stopped too. With
    // `waitsForTap` false it is left out, and a press can reach the home button.
    if (waitsForTap)
        Image("Dim", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kDim)->blocksPointer = true;
    UiImage* card =
        Image("Card", panel->transform, spec.anchor, spec.position, kPanelSize, kCard, UiIcon::None, 40.0f);
    card->borderColor = kCardEdge;
    card->borderWidth = 6.0f;
    Transform& inside = card->transform();
    Label("Title", inside, UiAnchor::Top, {0, -18}, {700, 80}, 64.0f, Palette::kTitleYellow)
        ->SetText(spec.title);
    Label("Text", inside, UiAnchor::Center, {0, -10}, {700, 110}, 44.0f, Palette::kPaper)->SetText(spec.text);
    if (waitsForTap)
        Label("Tap", inside, UiAnchor::Bottom, {0, 14}, {700, 44}, 34.0f, Palette::kPaper)
            ->SetText("Tap to go on");
    // Panels are built complete and then switched off, so none shows before its step.
    panel->SetActive(false);
    return panel;
}

// A bobbing arrow over a scene object of the hub, drawn on a world canvas so it reads face-on.
GameObject* Marker(const std::string& name, const char* targetName) {
    // Created without a parent, so the arrow belongs to the scene and not to the HUD: hiding the
    // HUD or the tutorial root does not hide it, and it has to be switched on and off by itself.
    GameObject* marker = GameObject::Create(name);
    auto* canvas = marker->AddComponent<UiCanvas>();
    canvas->mode = UiCanvas::Mode::World;
    canvas->worldSize = kMarkerSize;
    // The turn is put on a child, which leaves the marker's own rotation free. A turn of -90
    // degrees about z takes +x to -y.
    GameObject* turn = Element("Arrow", marker->transform, UiAnchor::Center, {0, 0}, kMarkerSize);
    turn->transform.SetLocalEulerAngles({0.0f, 0.0f, -90.0f});  // the arrow icon points along +x: down
    Image("Arrow Image", turn->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, kPointerYellow, UiIcon::Arrow)
        ->iconDetailColor = Palette::kInk;
    marker->AddComponent<TutorialPointer>()->targetName = targetName;
    marker->SetActive(false);
    return marker;
}

// The house that the home step explains: a tap takes the vehicle straight back to base. A build
// that does not use it shows it for that step only, unless the console's switch keeps it up.
UiButton* HomeButton(Transform& hud, TutorialManager& tutorial, BoolScriptableData& usingHomeButton,
                     BoolScriptableData& warpHomeButtonEnabled) {
    UiButton* button =
        Button("Home Button", hud, UiAnchor::BottomLeft, {40, 190}, {150, 150}, "", Palette::kTitleYellow);
    Image("Home", button->transform(), UiAnchor::Center, {0, 0}, {96, 96}, Palette::kInk, UiIcon::Home);
    tutorial.homeButtonAnimator = button->gameObject().AddComponent<ButtonPulse>();
    button->onClick.Add(&tutorial, &TutorialManager::CheckCloseHomeTutorial);
    GameObject* object = &button->gameObject();
    button->onClick.Add(object, [] {
        KorvexController* vehicle = KorvexController::instance;
        PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
        // Only from live play: not over the lose screen or a stop that waits for a panel.
        if (!vehicle || vehicle->playerDead || !driving || !driving->canWalk) return;
        vehicle->ResetGameplayToBase();
        driving->SetCanWalk();
    });
    button->onClick.Add(object, [object, &usingHomeButton, &warpHomeButtonEnabled] {
        if (!usingHomeButton.Value() && !warpHomeButtonEnabled.Value()) object->SetActive(false);
    });
    // Kept in its own holder: the switch's listener must hear the switch while the button is hidden.
    auto* shown = hud.gameObject().AddComponent<BoolScriptableDataListener>();
    shown->m_data = &warpHomeButtonEnabled;
    shown->OnTrue.Add(object, &GameObject::SetActive, true);
    shown->OnFalse.Add(object, [object, &usingHomeButton] { object->SetActive(usingHomeButton.Value()); });
    return button;
}

// `operation` is a TutorialManager member function that takes what the event passes on. A listener
// holds a single event, so a new component is added per binding, and the root ends up with four of
// them.
template <class Operation>
void Bind(GameObject& owner, ScriptableEvent& event, TutorialManager& tutorial, Operation operation) {
    auto* listener = owner.AddComponent<ScriptableEventListener>();
    listener->m_event = &event;
    listener->OnInvoked.Add(&tutorial, operation);
}

}  // namespace

TutorialHud BuildTutorial(Transform& hud, GameCells& cells, const TutorialTargets& targets) {
    BuildScope build;  // wakes once every field is set
    GameObject* root = Element("Tutorial", hud, UiAnchor::Stretch, {0, 0}, {0, 0});
    TutorialHud built;
    auto* tutorial = root->AddComponent<TutorialManager>();
    built.manager = tutorial;
    tutorial->fuelGauge = targets.fuelGauge;
    tutorial->progressBar = targets.progressBar;
    tutorial->usingHomeButton = &cells.usingHomeButton;
    tutorial->disableTutorial = &cells.disableTutorial;

    Transform& panels = root->transform;
    tutorial->fuelTutorial = Panel(panels, {"Fuel Tutorial",
                                            UiAnchor::TopLeft,
                                            {40, -300},
                                            "Fuel",
                                            "Driving burns fuel. Fill up at the pump before it runs dry!"});
    tutorial->progressBarTutorial = Panel(panels, {"Progress Bar Tutorial",
                                                   UiAnchor::Top,
                                                   {0, -330},
                                                   "Clear the level",
                                                   "Every zombie you take down fills this bar."});
    // Where the build has a home button the step waits for it; else the step explains the pointer
    // home (the one house on screen) and takes a tap.
    const bool homeButtonUsed = cells.usingHomeButton.Value();
    tutorial->homeButtonTutorial =
        homeButtonUsed ? Panel(panels,
                               {"Home Button Tutorial",
                                UiAnchor::BottomLeft,
                                {210, 115},
                                "Home",
                                "Tap the house to drive straight back to base."},
                               /*waitsForTap=*/false)
                       : Panel(panels, {"Home Button Tutorial",
                                        UiAnchor::Center,
                                        {0, 300},
                                        "Home",
                                        "Away from base, the house at the edge points the way home."});
    tutorial->stashCashTutorial = Panel(panels, {"Stash Cash Tutorial",
                                                 UiAnchor::Center,
                                                 {0, 300},
                                                 "Bank your cash!",
                                                 "Park on the bank's pad: banked cash buys upgrades."});
    tutorial->upgradeCarTutorial = Panel(panels, {"Upgrade Car Tutorial",
                                                  UiAnchor::Center,
                                                  {0, 300},
                                                  "Upgrade time!",
                                                  "Drive onto the upgrades pad and spend your cash."});
    tutorial->bankPointer = Marker("Bank Pointer", "Bank Stash Pad");
    tutorial->upgradeCarTutorialPointer = Marker("Upgrade Pointer", "Upgrade Pad");

    built.homeButton = HomeButton(hud, *tutorial, cells.usingHomeButton, cells.warpHomeButtonEnabled);
    tutorial->homeButton = &built.homeButton->gameObject();
    tutorial->homeButton->SetActive(cells.usingHomeButton.Value() || cells.warpHomeButtonEnabled.Value());

    Bind(*root, cells.triggerUITransition, *tutorial, &TutorialManager::CheckShowFuelGaugeTutorial);
    Bind(*root, cells.openStashCashTutorail, *tutorial, &TutorialManager::OpenStashCashTutorial);
    Bind(*root, cells.openUpgradeTutorialEvent, *tutorial, &TutorialManager::OpenUpgradeTutorial);
    Bind(*root, cells.upgradeBought, *tutorial, &TutorialManager::FinishUpgradeTutorial);
    auto* cameHome = root->AddComponent<BoolScriptableDataListener>();
    cameHome->m_data = &cells.inHubArea;
    cameHome->OnChanged.Add(tutorial, [tutorial](bool inHub) {
        const KorvexController* vehicle = KorvexController::instance;
        if (inHub && vehicle) tutorial->CheckStashCashTutorialOnReturn(vehicle->StackedCashCount());
    });
    return built;
}

}  // namespace korvex
