#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "GameSceneOnMemorySave.h"
#include "MainCameraProjection.h"
#include "app/GameServices.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "levels/BackToHubPointer.h"
#include "levels/NearestCrowdPointer.h"
#include "retention/InterstitialManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "survivors/SurvivorController.h"
#include "survivors/SurvivorStandController.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

/// The window sizes every screen of the game must fit, landscape and portrait.
const glm::vec2 kWindows[] = {{640, 360}, {1280, 720}, {1920, 1080}, {3840, 2160}, {720, 1280}};

struct Box {
    glm::vec2 low{0.0f}, high{0.0f};
    glm::vec2 Centre() const { return (low + high) * 0.5f; }
    float OverlapArea(const Box& other) const {
        const glm::vec2 size = glm::min(high, other.high) - glm::max(low, other.low);
        return size.x > 0.0f && size.y > 0.0f ? size.x * size.y : 0.0f;
    }
};

Box BoundsOf(const GameObject& object) {
    Box box;
    UiSystem::Get().FrameOf(object).ScreenBounds(box.low, box.high);
    return box;
}

std::string PathOf(const GameObject& object) {
    std::string path = object.Name();
    for (const Transform* up = object.transform.Parent(); up; up = up->Parent())
        path = up->gameObject().Name() + "/" + path;
    return path;
}

GameObject* FindBelow(GameObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (Transform* child : root.transform.Children())
        if (GameObject* found = FindBelow(child->gameObject(), name)) return found;
    return nullptr;
}

/// The part of `object` a player can see: a scroll view's content shows only inside the view, so a
/// button scrolled past its edge is partly or wholly out of view (an empty box), not covered.
Box VisibleBoundsOf(const GameObject& object) {
    Box box = BoundsOf(object);
    for (const Transform* up = object.transform.Parent(); up; up = up->Parent()) {
        if (!up->gameObject().GetComponent<UiScrollView>()) continue;
        const Box view = BoundsOf(up->gameObject());
        box.low = glm::max(box.low, view.low);
        box.high = glm::max(box.low, glm::min(box.high, view.high));
    }
    return box;
}

const GameObject* CanvasOf(const GameObject& object) {
    const GameObject* root = &object;
    while (root->transform.Parent()) root = &root->transform.Parent()->gameObject();
    return root;
}

bool IsAncestor(const GameObject& maybeAncestor, const GameObject& object) {
    for (const Transform* up = object.transform.Parent(); up; up = up->Parent())
        if (&up->gameObject() == &maybeAncestor) return true;
    return false;
}

/// Walks every screen canvas of the real game scene: the HUD as it starts, then each of its panels
/// (every UiScreen, so panels added later are checked too) opened one at a time, at every window
/// size, and names each button that leaves the window, overlaps another, is covered, or sits under
/// the ad banner.
class HudLayout : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadGameSceneOnMemorySave();
        Frames(1);
        for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount(); ++i)
            for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects()) {
                const UiCanvas* canvas = root->GetComponent<UiCanvas>();
                if (canvas && canvas->mode == UiCanvas::Mode::Screen) canvases.push_back(root);
                if (!banner) banner = FindBelow(*root, "Banner");
            }
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }

    std::vector<UiScreen*> Panels() const {
        std::vector<UiScreen*> panels;
        for (GameObject* canvas : canvases)
            for (UiScreen* screen : canvas->GetComponentsInChildren<UiScreen>(true)) panels.push_back(screen);
        return panels;
    }

    /// Buttons the player can see and press now.
    std::vector<UiButton*> LiveButtons() const {
        std::vector<UiButton*> live;
        for (GameObject* canvas : canvases)
            for (UiButton* button : canvas->GetComponentsInChildren<UiButton>())
                if (button->IsActiveAndEnabled()) live.push_back(button);
        return live;
    }

    bool IsBackdrop(const GameObject& object, const glm::vec2& window) const {
        const Box box = BoundsOf(object);
        return box.low.x <= 1.0f && box.low.y <= 1.0f && box.high.x >= window.x - 1.0f &&
               box.high.y >= window.y - 1.0f;
    }

    /// A panel whose backdrop takes every tap around it: what lies under it is out of play.
    bool IsModal(const UiScreen& panel, const glm::vec2& window) const {
        for (UiGraphic* graphic : panel.gameObject().GetComponentsInChildren<UiGraphic>())
            if ((graphic->blocksPointer || dynamic_cast<UiButton*>(graphic)) && graphic->IsActiveAndEnabled() &&
                IsBackdrop(graphic->gameObject(), window))
                return true;
        return false;
    }

    /// Every fault of what is on screen now, one line each, naming the elements. With `open`
    /// modal, only its own buttons are in play.
    std::vector<std::string> Faults(const glm::vec2& window, const UiScreen* open = nullptr) const {
        std::vector<std::string> faults;
        std::vector<UiButton*> buttons;
        std::vector<Box> boxes;
        const bool modal = open && IsModal(*open, window);
        const GameObject* bannerCanvas = banner ? CanvasOf(*banner) : nullptr;
        for (UiButton* button : LiveButtons()) {
            const GameObject& object = button->gameObject();
            if (IsBackdrop(object, window)) continue;  // a panel's tap-outside area
            if (modal && !IsAncestor(open->gameObject(), object)) continue;
            const Box box = VisibleBoundsOf(object);
            if (box.OverlapArea(box) <= 1.0f) continue;  // scrolled out of view
            const UiSystem::Hit hit = UiSystem::Get().HitTest(box.Centre());
            if (!hit.object) continue;  // not interactable now (a panel fading)
            if (hit.object != &object && !IsAncestor(object, *hit.object)) {
                // Under an open panel's backdrop: out of play, not covered.
                if (!IsBackdrop(*hit.object, window))
                    faults.push_back(PathOf(object) + " is covered by " + PathOf(*hit.object));
                continue;
            }
            if (box.low.x < -0.5f || box.low.y < -0.5f || box.high.x > window.x + 0.5f || box.high.y > window.y + 0.5f)
                faults.push_back(PathOf(object) + " leaves the window");
            // The banner's own overlays draw over it.
            if (banner && CanvasOf(object) != bannerCanvas && BoundsOf(*banner).OverlapArea(box) > 1.0f)
                faults.push_back(PathOf(object) + " is under the ad banner");
            buttons.push_back(button);
            boxes.push_back(box);
        }
        for (size_t a = 0; a < buttons.size(); ++a)
            for (size_t b = a + 1; b < buttons.size(); ++b) {
                const GameObject& first = buttons[a]->gameObject();
                const GameObject& second = buttons[b]->gameObject();
                if (IsAncestor(first, second) || IsAncestor(second, first)) continue;
                if (boxes[a].OverlapArea(boxes[b]) > 1.0f)
                    faults.push_back(PathOf(first) + " overlaps " + PathOf(second));
            }
        return faults;
    }

    void Check(const glm::vec2& window, const std::string& state, const UiScreen* open = nullptr) {
        for (const std::string& fault : Faults(window, open)) ADD_FAILURE() << state << ": " << fault;
        if (open) CheckInsideItsCard(*open, state);
    }

    /// A panel drawn on a card keeps everything it shows inside the card's frame.
    static void CheckInsideItsCard(const UiScreen& panel, const std::string& state) {
        const Transform* card = panel.transform().Find("Card");
        if (!card) return;
        const Box frame = BoundsOf(card->gameObject());
        for (UiGraphic* graphic : card->gameObject().GetComponentsInChildren<UiGraphic>()) {
            const Box box = VisibleBoundsOf(graphic->gameObject());
            if (box.OverlapArea(box) <= 1.0f) continue;
            if (box.low.x < frame.low.x - 1.0f || box.low.y < frame.low.y - 1.0f || box.high.x > frame.high.x + 1.0f ||
                box.high.y > frame.high.y + 1.0f)
                ADD_FAILURE() << state << ": " << PathOf(graphic->gameObject()) << " spills past its card";
        }
    }

    std::vector<GameObject*> canvases;
    GameObject* banner = nullptr;
};

TEST_F(HudLayout, TheHudAndEveryPanelFitEveryWindowWithNoButtonOverlappedCoveredOrUnderTheBanner) {
    ASSERT_FALSE(canvases.empty());
    ASSERT_NE(banner, nullptr) << "the ad banner is part of every check";
    const std::vector<UiScreen*> panels = Panels();
    ASSERT_GE(panels.size(), 3u) << "at least the settings, the missions and the lose screen";
    banner->SetActive(true);  // the banner may be up at any time
    for (const glm::vec2& window : kWindows) {
        const std::string size = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        UiSystem::Get().SetScreenSize(window);
        Frames(1);  // elements that follow the window's shape re-place themselves
        banner->SetActive(true);
        Check(window, size + " HUD");
        EXPECT_FALSE(LiveButtons().empty());
        for (UiScreen* panel : panels) {
            if (panel->IsShown()) continue;
            panel->ShowInstantly();
            if (panel->gameObject().ActiveInHierarchy())
                Check(window, size + " " + PathOf(panel->gameObject()) + " open", panel);
            panel->HideInstantly();
        }
    }
}

// Both edge pointers, led round the whole screen edge at every window size with the banner up, stay
// off the section counts, the cash panels and every live HUD button.
TEST_F(HudLayout, TheEdgePointersKeepOffTheSectionCountsTheCashAndTheHudButtonsAllRoundTheEdge) {
    std::vector<GameObject*> panels;
    for (const char* name : {"Section Counts", "Banked Cash", "Carried Cash"}) {
        panels.push_back(GameObject::Find(name));
        ASSERT_NE(panels.back(), nullptr) << name;
    }
    ASSERT_NE(InterstitialManager::instance, nullptr);
    InterstitialManager::instance->bannerUp = true;  // the pointers' lowest limit rises
    std::vector<std::pair<std::string, GameObject*>> pointers;
    for (const char* name : {"Nearest Crowd Pointer", "Back To Hub Pointer"}) {
        GameObject* pointer = GameObject::Find(name);
        ASSERT_NE(pointer, nullptr) << name;
        pointers.emplace_back(name, pointer);
    }
    for (const glm::vec2& window : kWindows) {
        const std::string size = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        UiSystem::Get().SetScreenSize(window);
        Frames(1);
        std::vector<GameObject*> keepOff = panels;
        for (UiButton* button : LiveButtons())
            if (!IsBackdrop(button->gameObject(), window)) keepOff.push_back(&button->gameObject());
        for (const auto& [name, object] : pointers) {
            auto* rect = object->GetComponent<UiRect>();
            const auto* crowd = object->GetComponent<NearestCrowdPointer>();
            const auto* home = object->GetComponent<BackToHubPointer>();
            ASSERT_TRUE(crowd || home) << name;
            const float topClearance = crowd ? crowd->topClearance : home->topClearance;
            const std::vector<UiRect*>& clearOf = crowd ? crowd->keepClearOf : home->keepClearOf;
            constexpr int kSteps = 64;
            for (int step = 0; step < kSteps; ++step) {
                // A target far off screen in every direction round the centre.
                const float angle = 6.2831853f * static_cast<float>(step) / kSteps;
                const glm::vec2 target = window * 0.5f + glm::vec2(std::cos(angle), std::sin(angle)) * window * 2.0f;
                BackToHubPointer::Aim(rect, nullptr, target, window, topClearance, clearOf);
                const Box placed = BoundsOf(*object);
                for (GameObject* other : keepOff)
                    if (BoundsOf(*other).OverlapArea(placed) > 1.0f)
                        ADD_FAILURE() << size << ": " << name << " aimed at " << int(target.x) << "," << int(target.y)
                                      << " overlaps " << PathOf(*other);
            }
        }
    }
}

TEST_F(HudLayout, TheCheckNamesTwoOverlappingButtons) {
    // A stray copy of a HUD button laid on top of it must be caught, with both names.
    UiButton* first = LiveButtons().front();
    GameObject* stray = GameObject::Create("Stray", first->transform().Parent());
    auto* rect = stray->AddComponent<UiRect>();
    const UiRect& original = *first->gameObject().GetComponent<UiRect>();
    rect->SetAnchors(original.AnchorMin(), original.AnchorMax());
    rect->SetPivot(original.Pivot());
    rect->SetAnchoredPosition(original.AnchoredPosition() + glm::vec2(10.0f, 0.0f));
    rect->SetSizeDelta(original.SizeDelta());
    stray->AddComponent<UiButton>();
    UiSystem::Get().SetScreenSize({1280, 720});
    const std::vector<std::string> faults = Faults({1280, 720});
    const bool named = std::any_of(faults.begin(), faults.end(), [&](const std::string& fault) {
        return fault.find("Stray") != std::string::npos && fault.find(first->gameObject().Name()) != std::string::npos;
    });
    EXPECT_TRUE(named) << "faults found: " << faults.size();
}

/// The HUD over the world of the real game scene, for a player past the tutorial, with the main
/// camera projecting the world's labels as the window loop does.
class HudOverWorld : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ProjectWorldCanvasesThroughTheMainCamera();
        LoadGameSceneOnMemorySave(/*pastTutorial=*/true);
        LiftTheLoadingScreen();
    }
    /// As the loading screen does when it lifts: the establishing shot gives way to the gameplay
    /// camera over the vehicle.
    void LiftTheLoadingScreen() {
        Frames(1);
        GameCells::Get().triggerUITransition.Invoke();
        Seconds(4.0);
    }
    /// Moves the save on to world `world` and loads the game scene again, as map travel does.
    void TravelTo(int world) {
        KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, world);
        KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, world);
        CellStores::ResetAll();
        GameCells::Get().Reload();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        LiftTheLoadingScreen();
    }
    void TearDown() override {
        UiSystem::Get().SetWorldToScreen({});
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
    }
    void UseWindow(const glm::vec2& window) {
        UiSystem::Get().SetScreenSize(window);
        Graphics::Get().SetHeadlessScreenSize(glm::ivec2(window));
        Seconds(1.5);  // the camera settles on the new shape
    }
    /// What the HUD shows now: every visible graphic of a screen canvas but full-window backdrops.
    std::vector<const GameObject*> HudGraphics(const glm::vec2& window) const {
        std::vector<const GameObject*> shown;
        for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount(); ++i)
            for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects()) {
                const UiCanvas* canvas = root->GetComponent<UiCanvas>();
                if (!canvas || canvas->mode != UiCanvas::Mode::Screen || !root->ActiveInHierarchy()) continue;
                for (UiGraphic* graphic : root->GetComponentsInChildren<UiGraphic>()) {
                    if (!graphic->IsActiveAndEnabled() || graphic->Color().a < 0.05f) continue;
                    const Box box = BoundsOf(graphic->gameObject());
                    const bool backdrop = box.low.x <= 1.0f && box.low.y <= 1.0f && box.high.x >= window.x - 1.0f &&
                                          box.high.y >= window.y - 1.0f;
                    if (!backdrop && box.OverlapArea(box) > 1.0f) shown.push_back(&graphic->gameObject());
                }
            }
        return shown;
    }
    /// The labels drawn in the world over the hub's pads and buildings (BANK, FUEL, UPGRADES, ...).
    static std::vector<const GameObject*> WorldLabels() {
        std::vector<const GameObject*> labels;
        for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount(); ++i)
            for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects())
                for (UiCanvas* canvas : root->GetComponentsInChildren<UiCanvas>())
                    if (canvas->mode == UiCanvas::Mode::World && canvas->gameObject().Name().ends_with("Sign"))
                        labels.push_back(&canvas->gameObject());
        return labels;
    }
    static std::string LabelText(const GameObject& sign) {
        for (const TextLabel* text : sign.GetComponentsInChildren<TextLabel>()) return PathOf(sign) + " \"" + text->Text() + "\"";
        return PathOf(sign);
    }
    /// The HUD's buttons a player can press now, but full-window backdrops.
    static std::vector<const GameObject*> HudButtons(const glm::vec2& window) {
        std::vector<const GameObject*> buttons;
        for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount(); ++i)
            for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects()) {
                const UiCanvas* canvas = root->GetComponent<UiCanvas>();
                if (!canvas || canvas->mode != UiCanvas::Mode::Screen) continue;
                for (UiButton* button : root->GetComponentsInChildren<UiButton>()) {
                    const Box box = BoundsOf(button->gameObject());
                    const bool backdrop = box.low.x <= 1.0f && box.low.y <= 1.0f && box.high.x >= window.x - 1.0f &&
                                          box.high.y >= window.y - 1.0f;
                    if (button->IsActiveAndEnabled() && !backdrop) buttons.push_back(&button->gameObject());
                }
            }
        return buttons;
    }
    struct EdgePointer {
        std::string name;
        UiRect* pointer;
        UiRect* arrow;
        float topClearance;
        std::vector<UiRect*> clearOf;
    };
    /// The crowd pointer and the back-to-hub pointer of the HUD, with what they are aimed by.
    static std::vector<EdgePointer> EdgePointers() {
        std::vector<EdgePointer> pointers;
        for (const char* name : {"Nearest Crowd Pointer", "Back To Hub Pointer"}) {
            GameObject* object = GameObject::Find(name);
            if (!object) {
                ADD_FAILURE() << "no " << name;
                continue;
            }
            auto* rect = object->GetComponent<UiRect>();
            if (const auto* crowd = object->GetComponent<NearestCrowdPointer>())
                pointers.push_back({name, rect, crowd->arrow, crowd->topClearance, crowd->keepClearOf});
            else if (const auto* home = object->GetComponent<BackToHubPointer>())
                pointers.push_back({name, rect, home->arrow, home->topClearance, home->keepClearOf});
        }
        return pointers;
    }
    /// What a pointer shows on screen while it is up: its disc, its icon and its arrow.
    static std::vector<Box> PointerParts(const UiRect& pointer) {
        std::vector<Box> parts{BoundsOf(pointer.gameObject())};
        for (const UiGraphic* graphic : pointer.gameObject().GetComponentsInChildren<UiGraphic>(true))
            parts.push_back(BoundsOf(graphic->gameObject()));
        return parts;
    }
};

// The pads' and buildings' labels at the hub are where the player reads where to go: no part of
// the HUD lies over a label on screen, at every window shape.
TEST_F(HudOverWorld, NoPartOfTheHudCoversAPadOrBuildingLabelAtTheHub) {
    constexpr float kMostCovered = 0.1f;  // share of a label's area
    const glm::vec2 windows[] = {{1280, 720}, {720, 1280}, {640, 360}, {1920, 1080}};
    ASSERT_GE(WorldLabels().size(), 5u) << "bank, fuel and the three shop pads";
    int labelsSeen = 0;
    for (const int world : {0, 4})
    for (const glm::vec2& window : windows) {
        if (world != 0 && GameCells::Get().currentLevel.Value() != world) TravelTo(world);
        const std::string size =
            "world " + std::to_string(world) + " " + std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        UseWindow(window);
        int seen = 0;  // labels on screen at this size
        for (const GameObject* label : WorldLabels()) {
            Box box = BoundsOf(*label);
            box.low = glm::max(box.low, glm::vec2(0.0f));
            box.high = glm::min(box.high, window);
            const float area = box.OverlapArea(box);
            if (area <= 1.0f) continue;  // off screen: not the HUD's doing
            ++seen;
            for (const GameObject* hud : HudGraphics(window))
                if (BoundsOf(*hud).OverlapArea(box) > kMostCovered * area)
                    ADD_FAILURE() << size << ": " << PathOf(*hud) << " covers " << LabelText(*label);
        }
        labelsSeen += seen;
    }
    EXPECT_GE(labelsSeen, 20) << "the gameplay camera shows the hub's labels at most window shapes";
}

// Both edge pointers, led toward points all around the vehicle at the hub, keep their disc and
// arrow off the hub's labels and off the HUD's buttons and panels at every window shape, with the
// banner up or down.
TEST_F(HudOverWorld, TheEdgePointersLedAllRoundTheVehicleKeepOffTheLabelsAndTheHudButtons) {
    constexpr float kMostCovered = 0.05f;  // share of a label's or a button's area
    constexpr int kDirections = 48;
    constexpr float kTargetDistance = 150.0f;  // metres from the vehicle: off screen at every shape
    const glm::vec2 windows[] = {{1280, 720}, {720, 1280}, {640, 360}, {1920, 1080}};
    ASSERT_NE(InterstitialManager::instance, nullptr);
    int labelsSeen = 0;
    for (const int world : {0, 4})
        for (const glm::vec2& window : windows) {
            if (world != 0 && GameCells::Get().currentLevel.Value() != world) TravelTo(world);
            const std::string size = "world " + std::to_string(world) + " " + std::to_string(int(window.x)) + "x" +
                                     std::to_string(int(window.y));
            UseWindow(window);
            std::vector<std::pair<std::string, Box>> keepOff;
            for (const GameObject* label : WorldLabels()) {
                Box box = BoundsOf(*label);
                box.low = glm::max(box.low, glm::vec2(0.0f));
                box.high = glm::min(box.high, window);
                if (box.OverlapArea(box) > 1.0f) keepOff.emplace_back(LabelText(*label), box);
            }
            labelsSeen += static_cast<int>(keepOff.size());
            for (const GameObject* button : HudButtons(window)) keepOff.emplace_back(PathOf(*button), BoundsOf(*button));
            for (const EdgePointer& pointer : EdgePointers())
                for (UiRect* panel : pointer.clearOf)
                    if (panel && panel->gameObject().ActiveInHierarchy())
                        keepOff.emplace_back(PathOf(panel->gameObject()), BoundsOf(panel->gameObject()));
            for (const bool bannerUp : {false, true}) {
                InterstitialManager::instance->bannerUp = bannerUp;
                for (const auto& [name, pointer, arrow, topClearance, clearOf] : EdgePointers()) {
                    const glm::vec3 from = KorvexController::instance->transform().Position();
                    for (int step = 0; step < kDirections; ++step) {
                        const float angle = 6.2831853f * static_cast<float>(step) / kDirections;
                        const glm::vec3 target = from + kTargetDistance * glm::vec3(std::cos(angle), 0.0f, std::sin(angle));
                        const glm::vec2 onScreen(BackToHubPointer::ProjectTarget(*Camera::Main(), target));
                        BackToHubPointer::Aim(pointer, arrow, onScreen, window, topClearance, clearOf);
                        for (const Box& part : PointerParts(*pointer))
                            for (const auto& [what, box] : keepOff)
                                if (part.OverlapArea(box) > kMostCovered * box.OverlapArea(box))
                                    ADD_FAILURE() << size << (bannerUp ? " banner up" : "") << ": " << name
                                                  << " led " << step * 360 / kDirections << " degrees round covers "
                                                  << what;
                    }
                }
            }
        }
    EXPECT_GE(labelsSeen, 20) << "the hub's labels are on screen at most window shapes";
}

// While the survivor choice is open, the close-up camera's subject, the survivor, is in view: on
// screen and not under the choice card or any other part of the HUD.
TEST_F(HudOverWorld, TheSurvivorOfTheCloseUpIsInSightWhileTheChoiceIsOpen) {
    const glm::vec2 windows[] = {{1280, 720}, {720, 1280}, {640, 360}, {1920, 1080}};
    SurvivorStandController* stand = nullptr;
    for (int i = 0; i < Engine::Get().Scenes().LoadedSceneCount() && !stand; ++i)
        for (GameObject* root : Engine::Get().Scenes().SceneAt(i)->RootObjects())
            if ((stand = root->GetComponentInChildren<SurvivorStandController>())) break;
    ASSERT_NE(stand, nullptr);
    ASSERT_TRUE(stand->survivor.Get());
    KorvexController::instance->currentSurvivorStandController = stand;
    stand->InitiateSurvivorChoice();
    for (const glm::vec2& window : windows) {
        const std::string size = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
        UseWindow(window);
        const glm::vec3 body = stand->survivor.Get()->transform().Position() + glm::vec3(0.0f, 0.9f, 0.0f);
        const glm::vec3 projected = Camera::Main()->WorldToScreenPoint(body);
        const glm::vec2 at(projected);
        ASSERT_GT(projected.z, 0.0f) << size;
        EXPECT_TRUE(at.x > 0.0f && at.y > 0.0f && at.x < window.x && at.y < window.y)
            << size << ": the survivor is off screen at " << at.x << "," << at.y;
        const float reach = 0.04f * std::min(window.x, window.y);  // a little of the body round its middle
        const Box subject{at - reach, at + reach};
        for (const GameObject* hud : HudGraphics(window))
            if (BoundsOf(*hud).OverlapArea(subject) > 0.25f * subject.OverlapArea(subject))
                ADD_FAILURE() << size << ": " << PathOf(*hud) << " covers the survivor of the close-up";
    }
    // The HUD put out of the way comes back once the choice is made.
    Transform* progressAt = GameObject::Find("HUD")->transform.Find("Level Progress");
    ASSERT_NE(progressAt, nullptr);
    GameObject* progress = &progressAt->gameObject();
    EXPECT_FALSE(progress->ActiveSelf());
    stand->ChooseToLeave();
    Frames(1);
    EXPECT_TRUE(progress->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
