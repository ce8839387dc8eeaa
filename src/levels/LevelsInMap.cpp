/*
 * Brings the right island into view each time the map opens. With no unlock pending it jumps to
 * the current world's island; otherwise a timed sequence holds scrolling, glides to the new
 * island, plays its particles and then reveals it. `levelJustUnlocked` is lowered only at the end,
 * or when there is no island to present, so an interrupted presentation stays pending.
 * `presenting` tells OnDisable whether there is anything to undo.
 */
#include "levels/LevelsInMap.h"

#include <string>

#include "levels/LevelMapController.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Tweens.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"
#include "platform/ui/UiSystem.h"
#include "ui/MinMaxScrollView.h"

namespace korvex {

void LevelsInMap::OnEnable() { CheckAnimationForUnlockLevel(); }

void LevelsInMap::OnDisable() {
    // Closed mid-presentation: the next opening plays it again from the start.
    if (presenting) {
        // Closing can come before the sequence reaches its own clean-up, so scrolling, the limiter
        // and the particles are put back here.
        presenting = false;
        SetScrolling(true);
        if (minMaxScrollView) minMaxScrollView->SetEnabled(true);
        if (LevelMapController* island = Island(levelsUnlocked ? levelsUnlocked->Value() : 0); island && island->uiParticles)
            island->uiParticles->SetActive(false);
    }
}

LevelMapController* LevelsInMap::Island(int world) const {
    // One past the end is an expected input: after the last boss, a list of ten islands is asked
    // for world 10.
    if (world < 0 || world >= static_cast<int>(levelsInMap.size())) return nullptr;
    return levelsInMap[static_cast<size_t>(world)];
}

void LevelsInMap::CheckAnimationForUnlockLevel() {
    if (levelJustUnlocked && levelJustUnlocked->Value()) {
        StartSequence(PlayLevelUnlockAnimation());
        return;
    }
    ShowIslandAtOnce(currentLevel ? currentLevel->Value() : 0);
}

Sequence LevelsInMap::PlayLevelUnlockAnimation() {
    const int world = levelsUnlocked ? levelsUnlocked->Value() : 0;
    LevelMapController* island = Island(world);
    if (!island) {
        // The last world's boss unlocks one past the list: every island is already shown as cleared.
        Log::Write("LevelsInMap: no island for world " + std::to_string(world) +
                   "; every world is cleared, nothing to present");
        if (levelJustUnlocked) levelJustUnlocked->SetValue(false);
        co_return;
    }
    presenting = true;
    SetScrolling(false);
    // The waits use real time, so the presentation goes on while game time is stopped.
    co_await WaitRealSeconds(kHoldScrollDelay);
    // The limiter is off during the glide because it would clamp the content while the tween moves
    // it, and the goal may lie beyond an end.
    if (minMaxScrollView) minMaxScrollView->SetEnabled(false);
    if (const UiRect* target = island->gameObject().GetComponent<UiRect>()) SnapTo(*target);
    // As long as the tween in SnapTo, so the particles start when the island has arrived.
    co_await WaitRealSeconds(kSnapDuration);
    if (island->uiParticles) island->uiParticles->SetActive(true);
    if (minMaxScrollView) minMaxScrollView->SetEnabled(true);
    co_await WaitRealSeconds(kParticlesDuration);
    SetScrolling(true);
    if (minMaxScrollView) minMaxScrollView->SetEnabled(true);
    if (island->uiParticles) island->uiParticles->SetActive(false);
    // Called directly because SetLevelLocked would still hide the island while `levelJustUnlocked`
    // is raised.
    island->SetIslandUnlocked();
    if (levelJustUnlocked) levelJustUnlocked->SetValue(false);
    presenting = false;
}

float LevelsInMap::ContentYFor(const UiRect& target) const {
    const UiRect* view = scrollRect ? scrollRect->gameObject().GetComponent<UiRect>() : nullptr;
    // Without a view to measure against, the content's present y is returned, so the caller leaves
    // it in place.
    if (!view || !contentPanel) return contentPanel ? contentPanel->AnchoredPosition().y : 0.0f;
    // Both pivots in the view's reference pixels; the content moves by the target's distance from the
    // view's middle.
    const float scale = UiSystem::Get().ScaleFactorFor(contentPanel->gameObject());
    // At scale 2, a target at screen y 900 and a view at 600 give 150; content at y 100 with no
    // offset then goes to -50. A scale of 0 is replaced by 1 to avoid dividing by zero.
    const float targetY = (target.ScreenPosition().y - view->ScreenPosition().y) / (scale > 0.0f ? scale : 1.0f);
    return contentPanel->AnchoredPosition().y - targetY + offsetForIslandScrollUpAnimation;
}

void LevelsInMap::SnapTo(const UiRect& target) {
    if (!contentPanel) return;
    UiRect* content = contentPanel;
    // The goal is computed once, before the content moves, and stays fixed. The setter reads x
    // afresh at each step, so only y is animated.
    Tweens::To<float>([content] { return content->AnchoredPosition().y; },
                      [content](float y) { content->SetAnchoredPosition({content->AnchoredPosition().x, y}); },
                      ContentYFor(target), kSnapDuration, &content->gameObject())
        .SetUnscaled();
}

void LevelsInMap::ShowIslandAtOnce(int world) {
    LevelMapController* island = Island(world);
    const UiRect* target = island ? island->gameObject().GetComponent<UiRect>() : nullptr;
    if (!target || !contentPanel) return;
    // The limiter clamps this before the map is drawn, so an island near an end stays in range.
    contentPanel->SetAnchoredPosition({contentPanel->AnchoredPosition().x, ContentYFor(*target)});
}

void LevelsInMap::SetScrolling(bool on) {
    if (scrollRect) scrollRect->vertical = on;
}

void LevelsInMap::RequiredReferences(ReferenceCheck& check) const {
    check.RequireEach("levelsInMap", levelsInMap);
    check.Require("scrollRect", scrollRect);
    check.Require("contentPanel", contentPanel);
    check.Require("minMaxScrollView", minMaxScrollView);
    check.Require("levelJustUnlocked", levelJustUnlocked);
    check.Require("levelsUnlocked", levelsUnlocked);
    check.Require("currentLevel", currentLevel);
}

}  // namespace korvex
