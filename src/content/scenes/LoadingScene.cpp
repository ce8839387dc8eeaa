/*
 * Builds the loading screen as one full-window canvas with a backdrop, badge, title and progress
 * bar. The loader component is then given the bar and percentage label to drive, the game scene's
 * index, and the two cells through which the rest of the game follows the loading.
 */
#include "content/scenes/LoadingScene.h"

#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "levels/LoadingBar.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace korvex {

using namespace HudWidgets;

void BuildLoadingScene(Scene&) {
    GameCells& cells = GameCells::Get();
    GameObject* screen = GameObject::Create("Loading Screen");
    screen->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    UiCanvas* canvas = screen->AddComponent<UiCanvas>();
    canvas->layer = UiLayer::Foreground;
    // Well above the HUD's 10, so the screen covers it even if the two share a layer.
    canvas->sortOrder = 100;

    // Takes pointer input across the whole window, so presses do not reach what lies behind.
    Image("Backdrop", screen->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kLoadingBackdrop)->blocksPointer =
        true;
    Image("Badge", screen->transform, UiAnchor::Center, {0, 330}, {260, 260}, Palette::kZombieGreen, UiIcon::Skull);

    Label("Title", screen->transform, UiAnchor::Center, {0, 120}, {1000, 220}, 210.0f, Palette::kTitleYellow)
        ->SetText("KORVEX");
    Label("Tagline", screen->transform, UiAnchor::Center, {0, -20}, {1000, 80}, 56.0f, Palette::kPaper)
        ->SetText("Saw through the horde");

    GameObject* barFrame = Element("Bar Frame", screen->transform, UiAnchor::Center, {0, -260}, {760, 70});
    Image("Frame", barFrame->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, Palette::kInk, UiIcon::None, 35.0f);
    // Stretched with -16 in each direction, the bar sits 8 inside the frame on each side: 744 by
    // 54 within 760 by 70. Both corner radii are half the heights, 27 and 35, which keeps the ends
    // round; change them with the sizes.
    FillImage* bar = Element("Bar", barFrame->transform, UiAnchor::Stretch, {0, 0}, {-16, -16})->AddComponent<FillImage>();
    bar->SetColor(Palette::kLoadingBar);
    bar->backgroundColor = Palette::kLoadingBarEmpty;
    bar->cornerRadius = 27.0f;
    bar->SetFillAmount(0.0f);
    TextLabel* percent = Label("Percent", screen->transform, UiAnchor::Center, {0, -350}, {400, 80}, 60.0f, Palette::kPaper);

    LoadingBar* loader = screen->AddComponent<LoadingBar>();
    loader->loadingBar = bar;
    loader->loadingText = percent;
    // The intro camera's release listens to this same event.
    loader->triggerUITransition = &cells.triggerUITransition;
    loader->gameCurrentlyLoading = &cells.gameCurrentlyLoading;
    loader->gameSceneIndex = GameContent::kGameScene;
}

}  // namespace korvex
