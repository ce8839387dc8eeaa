#include "content/scenes/LoadingScene.h"

#include "content/GameCells.h"
#include "content/GameContent.h"
#include "content/Palette.h"
#include "levels/LoadingBar.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

namespace korvex {

namespace {

GameObject* Element(const char* name, Transform& parent, UiAnchor anchor, glm::vec2 position, glm::vec2 size) {
    GameObject* element = GameObject::Create(name, &parent);
    element->AddComponent<UiRect>()->Place(anchor, position, size);
    return element;
}

TextLabel* Label(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size, float fontSize,
                 const glm::vec4& color) {
    TextLabel* label = Element(name, parent, UiAnchor::Center, position, size)->AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->SetColor(color);
    label->outlineColor = Palette::kInk;
    label->outlineWidth = fontSize * 0.06f;
    label->shadowOffset = {0.0f, -fontSize * 0.08f};
    return label;
}

}  // namespace

void BuildLoadingScene(Scene&) {
    GameCells& cells = GameCells::Get();
    GameObject* screen = GameObject::Create("Loading Screen");
    screen->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    UiCanvas* canvas = screen->AddComponent<UiCanvas>();
    canvas->layer = UiLayer::Foreground;
    canvas->sortOrder = 100;

    UiImage* backdrop = Element("Backdrop", screen->transform, UiAnchor::Stretch, {0, 0}, {0, 0})->AddComponent<UiImage>();
    backdrop->SetColor(Palette::kLoadingBackdrop);
    backdrop->blocksPointer = true;

    UiImage* badge = Element("Badge", screen->transform, UiAnchor::Center, {0, 330}, {260, 260})->AddComponent<UiImage>();
    badge->icon = UiIcon::Skull;
    badge->SetColor(Palette::kZombieGreen);

    Label("Title", screen->transform, {0, 120}, {1000, 220}, 210.0f, Palette::kTitleYellow)->SetText("KORVEX");
    Label("Tagline", screen->transform, {0, -20}, {1000, 80}, 56.0f, Palette::kPaper)->SetText("Saw through the horde");

    GameObject* barFrame = Element("Bar Frame", screen->transform, UiAnchor::Center, {0, -260}, {760, 70});
    UiImage* frameImage = barFrame->AddComponent<UiImage>();
    frameImage->SetColor(Palette::kInk);
    frameImage->cornerRadius = 35.0f;
    FillImage* bar = Element("Bar", barFrame->transform, UiAnchor::Stretch, {0, 0}, {-16, -16})->AddComponent<FillImage>();
    bar->SetColor(Palette::kLoadingBar);
    bar->backgroundColor = Palette::kLoadingBarEmpty;
    bar->cornerRadius = 27.0f;
    bar->SetFillAmount(0.0f);
    TextLabel* percent = Label("Percent", screen->transform, {0, -350}, {400, 80}, 60.0f, Palette::kPaper);

    LoadingBar* loader = screen->AddComponent<LoadingBar>();
    loader->loadingBar = bar;
    loader->loadingText = percent;
    loader->triggerUITransition = &cells.triggerUITransition;
    loader->gameCurrentlyLoading = &cells.gameCurrentlyLoading;
    loader->gameSceneIndex = GameContent::kGameScene;
}

}  // namespace korvex
