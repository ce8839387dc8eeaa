/*
 * Assembles the level progress display as one tree of interface elements: a bar carrying the boss
 * badge, the fill and the percentage, with the kill counter and the rematch line below it. The
 * builder creates each element, adds the component that drives it, and hands that component
 * pointers to its labels or images and to the shared cells. Updating is left to those components,
 * which keep the cells' addresses, so the cells must outlive the display.
 */
#include "content/hud/LevelProgressContent.h"

#include <string>

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/LevelProgressTuning.h"
#include "levels/Percent.h"
#include "levels/ProgressBarController.h"
#include "levels/RematchRoundLabel.h"
#include "levels/UpdateKillCount.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiIcon.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapePlacement.h"
#include "ui/SignalTint.h"

namespace korvex {

namespace {

namespace T = LevelProgressTuning;

GameObject* Element(const std::string& name, Transform* parent, UiAnchor anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject* element = GameObject::Create(name, parent);
    element->AddComponent<UiRect>()->Place(anchor, position, size);
    return element;
}

TextLabel* Label(GameObject& element, float fontSize) {
    auto* label = element.AddComponent<TextLabel>();
    label->fontSize = fontSize;
    label->shrinkToFit = true;
    label->SetColor(Palette::kPaper);
    label->outlineColor = Palette::kInk;
    // Outline and shadow scale with the font, so labels of different sizes keep the same look: at
    // size 40 both come to 2.8 pixels.
    label->outlineWidth = fontSize * 0.07f;
    label->shadowOffset = {0.0f, -fontSize * 0.07f};
    return label;
}

}  // namespace

LevelProgressHud BuildLevelProgressHud(Transform* hudParent, GameCells& cells) {
    LevelProgressHud hud;
    hud.root = Element("Level Progress", hudParent, UiAnchor::Top, T::kBarPosition, T::kBarSize);
    // Holds both layouts of the bar; portrait differs only in its offset, 320 pixels below the top
    // edge instead of 190. Everything else is anchored under the root and moves with it.
    auto* shape = hud.root->AddComponent<UiShapePlacement>();
    shape->landscape = {UiAnchor::Top, T::kBarPosition, T::kBarSize};
    shape->portrait = {UiAnchor::Top, T::kBarPositionPortrait, T::kBarSize};
    hud.progressBar = hud.root->AddComponent<ProgressBarController>();

    // First child: what pops and disappears when the boss is called in.
    hud.bossBadge = Element("Boss Badge", &hud.root->transform, UiAnchor::Right, T::kBadgeOffset,
                            {T::kBadgeSize, T::kBadgeSize});
    // The bar controller is given no pointer to the badge, so its place matters: an element
    // created under the root before it would become the first child instead.
    auto* badge = hud.bossBadge->AddComponent<UiImage>();
    badge->icon = UiIcon::Skull;
    badge->SetColor(T::kBadgeColor);
    badge->iconDetailColor = Palette::kInk;

    GameObject* fill = Element("Fill", &hud.root->transform, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    hud.fill = fill->AddComponent<FillImage>();
    // The fill's own colour is not set here but left to the tint, which is given the colour vision
    // cell; only the track behind it has a fixed colour.
    auto* tint = fill->AddComponent<SignalTint>();
    tint->graphic = hud.fill;
    tint->colourVision = &cells.colourVision;
    tint->signal = Signal::Progress;
    hud.fill->backgroundColor = T::kTrackColor;
    hud.fill->cornerRadius = T::kBarCorner;
    hud.fill->SetFillAmount(0.0f);

    GameObject* percent =
        Element("Percent", &hud.root->transform, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    hud.percent = percent->AddComponent<Percent>();
    hud.percent->percentText = Label(*percent, T::kPercentFont);
    // Gives the label a proper zero reading until the first real percentage is written.
    hud.percent->percentText->SetText(Percent::PercentText(0));

    ProgressBarController& bar = *hud.progressBar;
    bar.imageFill = hud.fill;
    bar.activateBossEvent = &cells.activateBossEvent;
    bar.currentLevel = &cells.currentLevel;
    bar.levelsUnlocked = &cells.levelsUnlocked;
    // At 0.6 fill units per second, a step from 0.2 to 0.5 takes half a second to glide.
    bar.lerpFill = T::kLerpFill;
    bar.lerpFillSpeed = T::kLerpFillSpeed;

    GameObject* kills =
        Element("Kill Count", &hud.root->transform, UiAnchor::Bottom, T::kKillCountOffset, T::kKillCountSize);
    GameObject* icon = Element("Kill Icon", &kills->transform, UiAnchor::Left, {0.0f, 0.0f},
                               {T::kKillIconSize, T::kKillIconSize});
    auto* skull = icon->AddComponent<UiImage>();
    skull->icon = UiIcon::Skull;
    skull->SetColor(T::kKillIconColor);
    skull->iconDetailColor = Palette::kInk;
    // Keeps the text clear of the icon: 56 pixels narrower than the 300-pixel row and shifted
    // right by 28, it spans 56 to 300, starting where the icon ends.
    GameObject* text = Element("Kill Count Text", &kills->transform, UiAnchor::Stretch,
                               {T::kKillIconSize * 0.5f, 0.0f}, {-T::kKillIconSize, 0.0f});
    hud.killCountText = Label(*text, T::kKillCountFont);
    hud.killCount = kills->AddComponent<UpdateKillCount>();
    hud.killCount->killCountText = hud.killCountText;
    hud.killCount->totalZombiesInLevel = &cells.totalAmountOfZombiesInLevel;

    // Under the kill count, in the end game only: the round the world is replayed in.
    GameObject* round = Element("Rematch Round", &hud.root->transform, UiAnchor::Bottom, T::kRoundOffset,
                                T::kKillCountSize);
    // The component sits on the root while its label is a separate child, 60 pixels below the kill
    // count's offset, which is exactly one line's height.
    auto* roundLabel = hud.root->AddComponent<RematchRoundLabel>();
    roundLabel->label = Label(*round, T::kKillCountFont);
    roundLabel->label->SetColor(T::kRoundColor);
    return hud;
}

}  // namespace korvex
