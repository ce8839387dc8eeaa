/*
 * Builds the boss health bar hidden and connects it to the cells that drive it. Two kinds of
 * listener split the work: those on a separate switches object turn the whole bar on and off,
 * while the one on the bar feeds health changes to the controller, which moves the fill. The cells
 * are held by address and must outlive the HUD.
 */
#include "content/hud/BossHealthBarContent.h"

#include "cells/components/DataListeners.h"
#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/hud/HudWidgets.h"
#include "platform/GameObject.h"
#include "platform/ui/FillImage.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiShapePlacement.h"
#include "ui/BossHealthBarController.h"

namespace korvex {

namespace {

// Reference pixels of the 1080 x 1920 canvas: under the level progress bar, its kill count and the
// section counts below them.
constexpr glm::vec2 kPosition{0.0f, -450.0f};
constexpr glm::vec2 kPositionPortrait{0.0f, -580.0f};
constexpr glm::vec2 kSize{680.0f, 64.0f};
constexpr float kCorner = 32.0f;
constexpr float kSkullSize = 110.0f;
constexpr float kFont = 40.0f;
// At this rate a full bar takes 2 s to empty, and a hit for a quarter of the health half a second.
constexpr float kLerpFillSpeed = 0.5f;       // fill units per second
// Longer than the 2 s a full bar needs to drain, so the fill can reach zero before the bar goes.
constexpr float kHideAfterDeath = 3.0f;      // seconds
constexpr glm::vec4 kFillColor{0.86f, 0.14f, 0.12f, 1.0f};
constexpr glm::vec4 kTrackColor{0.10f, 0.08f, 0.09f, 0.8f};
constexpr glm::vec4 kSkullColor{0.95f, 0.93f, 0.86f, 1.0f};

}  // namespace

BossHealthBarHud BuildBossHealthBar(Transform& hud, GameCells& cells) {
    using namespace HudWidgets;
    BossHealthBarHud bar;
    // The switches live outside the bar: a hidden bar hears nothing.
    GameObject* switches = GameObject::Create("Boss Health Bar Switches", &hud);
    bar.root = Element("Boss Health Bar", hud, UiAnchor::Top, kPosition, kSize);
    auto* shape = bar.root->AddComponent<UiShapePlacement>();
    shape->landscape = {UiAnchor::Top, kPosition, kSize};
    shape->portrait = {UiAnchor::Top, kPositionPortrait, kSize};

    GameObject* fill = Element("Fill", bar.root->transform, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f});
    bar.fill = fill->AddComponent<FillImage>();
    bar.fill->SetColor(kFillColor);
    bar.fill->backgroundColor = kTrackColor;
    bar.fill->cornerRadius = kCorner;
    bar.fill->SetFillAmount(1.0f);
    Label("Boss Label", bar.root->transform, UiAnchor::Stretch, {0.0f, 0.0f}, {0.0f, 0.0f}, kFont, Palette::kPaper)
        ->SetText("BOSS");
    // The offset is -38.5, so the skull hangs over the bar's left end; at 110 against a height of
    // 64 it also stands out 23 above and below.
    Image("Boss Skull", bar.root->transform, UiAnchor::Left, {-kSkullSize * 0.35f, 0.0f}, {kSkullSize, kSkullSize},
          kSkullColor, UiIcon::Skull);

    bar.controller = bar.root->AddComponent<BossHealthBarController>();
    bar.controller->bossHealthBar = bar.fill;
    bar.controller->bossHealth = &cells.bossHealth;
    bar.controller->lerpFillSpeed = kLerpFillSpeed;
    // Being on the bar, this listener is deaf while the bar is hidden. The controller has the cell
    // itself as well, to read the health from.
    auto* follow = bar.root->AddComponent<FloatScriptableDataListener>();
    follow->m_data = &cells.bossHealth;
    follow->OnChanged.Add(bar.controller, &BossHealthBarController::UpdateProgress);

    // The casts give both events one pointer type, which the braced list needs. Either event shows
    // the bar; a second one while it is up changes nothing.
    for (ScriptableEvent* call : {static_cast<ScriptableEvent*>(&cells.activateBossEvent),
                                  static_cast<ScriptableEvent*>(&cells.spawnBoss)}) {
        auto* show = switches->AddComponent<ScriptableEventListener>();
        show->m_event = call;
        show->OnInvoked.Add(bar.root, &GameObject::SetActive, true);
    }
    // Any boss's death, an older world's too.
    auto* hide = switches->AddComponent<ScriptableEventListenerInvokeWithDelay>();
    hide->m_event = &cells.bossDiedEvent;
    hide->delay = kHideAfterDeath;
    hide->OnInvoked.Add(bar.root, &GameObject::SetActive, false);
    bar.root->SetActive(false);
    return bar;
}

}  // namespace korvex
