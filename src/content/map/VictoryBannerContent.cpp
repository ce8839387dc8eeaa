/*
 * Builds the hidden ribbon shown for a beaten boss and connects it to the event that reveals it.
 * The panel holds the visuals, while the VictoryBanner on the root receives its screen, reward
 * label and hold time. When the event fires, the listener turns the current world index into text
 * through VictoryRewardText and passes it to Show.
 */
#include "content/map/VictoryBannerContent.h"

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "content/levels/WorldNames.h"
#include "content/map/WorldMapTuning.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "ui/VictoryBanner.h"

namespace korvex {

namespace T = WorldMapTuning;

std::string VictoryRewardText(int worldIndex) {
    // The last world needs its own case because WorldName clamps: index 8 announces "Necropolis",
    // but 9 would announce it again instead of the finished list.
    if (worldIndex + 1 >= static_cast<int>(kWorldNames.size())) return "Every world cleared!";
    return "Unlocked: " + std::string(WorldName(worldIndex + 1));
}

VictoryBanner* BuildVictoryBanner(GameCells& cells) {
    using namespace HudWidgets;
    BuildScope build;
    GameObject* root = GameObject::Create("Victory Banner");
    root->AddComponent<UiRect>()->Place(UiAnchor::Stretch, {0, 0}, {0, 0});
    root->AddComponent<UiCanvas>()->sortOrder = T::kVictoryBannerSortOrder;
    GameObject* panel =
        Element("Victory Ribbon", root->transform, UiAnchor::Center, T::kVictoryBannerPosition, T::kVictoryBannerSize);
    auto* screen = panel->AddComponent<UiScreen>();
    screen->transition = UiScreen::Transition::FadeAndScale;
    screen->duration = T::kVictoryBannerFade;
    UiImage* ribbon = Image("Ribbon", panel->transform, UiAnchor::Stretch, {0, 0}, {0, 0}, T::kVictoryRibbon,
                            UiIcon::None, 48.0f);
    ribbon->borderColor = T::kVictoryGold;
    ribbon->borderWidth = 8.0f;
    // The stars stand at the ribbon's ends, clear of the title between them.
    Image("Star Left", panel->transform, UiAnchor::Left, {60, 45}, {90, 90}, T::kVictoryGold, UiIcon::Star);
    Image("Star Right", panel->transform, UiAnchor::Right, {-60, 45}, {90, 90}, T::kVictoryGold, UiIcon::Star);
    Label("Title", panel->transform, UiAnchor::Top, {0, -30}, {680, 140}, 74.0f, T::kVictoryGold)
        ->SetText("BOSS DEFEATED!");
    TextLabel* reward = Label("Reward", panel->transform, UiAnchor::Bottom, {0, 40}, {880, 110}, 64.0f, Palette::kPaper);
    // Just the panel starts inactive; the banner and its listener sit on the root, which is left
    // active.
    panel->SetActive(false);

    auto* banner = root->AddComponent<VictoryBanner>();
    banner->screen = screen;
    banner->rewardLabel = reward;
    banner->holdSeconds = T::kVictoryBannerHold;
    // Read at the moment of the win: the unlock on the same event may already have moved the cells.
    const IntScriptableData* world = &cells.currentLevel;
    auto* show = root->AddComponent<ScriptableEventListener>();
    show->m_event = &cells.destroyedBossEvent;
    // The text is made when the event fires, not at build time. The lambda keeps a pointer into
    // `cells`, so `cells` must outlive the banner.
    show->OnInvoked.Add(banner, [banner, world] { banner->Show(VictoryRewardText(world->Value())); });
    return banner;
}

}  // namespace korvex
