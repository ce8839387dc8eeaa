/*
 * Runs the hand-over from loading screen to game as two chained sequences. Update starts
 * LoadSceneAsync once the active scene is loaded; that one polls the load each frame and, on its
 * first pass, starts WaitAndUnloadLoadingScene, which tweens the bar to full and closes the
 * screen. The latches loadingSceneBegan and finishStarted keep either sequence from starting
 * twice.
 */
#include "levels/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Tweens.h"
#include "platform/ads/AdService.h"

namespace korvex {

void LoadingBar::Awake() {
    if (gameCurrentlyLoading) gameCurrentlyLoading->SetValue(true);
    AdService::Instance().ReportMainMenuLoaded();
}

void LoadingBar::Update() {
    Scene* active = Engine::Get().Scenes().ActiveScene();
    if (active && active->IsLoaded() && !loadingSceneBegan) {
        StartSequence(LoadSceneAsync());
        loadingSceneBegan = true;
    }
    if (loadingText && loadingBar) loadingText->SetText(PercentText(loadingBar->FillAmount()));
}

std::string LoadingBar::PercentText(float fill) {
    // lrint follows the default rounding mode: to nearest, ties to even.
    return std::to_string(std::lrint(fill * 100.0f)) + "%";
}

Sequence LoadingBar::LoadSceneAsync() {
    co_await WaitSeconds(kDelayBeforeLoad);
    auto operation = Engine::Get().Scenes().LoadSceneAsync(gameSceneIndex, LoadSceneMode::Additive);
    if (!operation) co_return;  // the scene manager has said which index is missing
    while (!operation->IsDone()) {
        // Scaled so that a progress of 0.9 reads as half a bar; 0.45 gives 0.25.
        if (loadingBar) loadingBar->SetFillAmount(std::clamp(operation->Progress() * 0.5f / 0.9f, 0.0f, 1.0f));
        if (!finishStarted) {
            finishStarted = true;
            StartSequence(WaitAndUnloadLoadingScene());
        }
        co_await WaitNextFrame{};
    }
    // A load that finished before any frame saw it still has to hand over, or the screen stays up.
    if (!finishStarted) {
        finishStarted = true;
        StartSequence(WaitAndUnloadLoadingScene());
    }
}

Sequence LoadingBar::WaitAndUnloadLoadingScene() {
    if (loadingBar) {
        FillImage* bar = loadingBar;
        Tweens::To<float>([bar] { return bar->FillAmount(); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f,
                          kFinishTime, bar);
    }
    // Lasts as long as the tween above and runs without a bar too, so the hand-over does not
    // depend on one being assigned.
    co_await WaitSeconds(kFinishTime);
    if (triggerUITransition) triggerUITransition->Invoke();
    // Lowered after the transition event, so whatever that event runs directly still reads the
    // cell as true.
    if (gameCurrentlyLoading) gameCurrentlyLoading->SetValue(false);
    AdService::Instance().ReportGameplayStarted();
    SceneManager& scenes = Engine::Get().Scenes();
    // The game scene was added on top of this one, so the first scene in the list is taken as the
    // loading scene.
    if (Scene* first = scenes.SceneAt(0)) scenes.UnloadSceneAsync(first->BuildIndex());
}

void LoadingBar::RequiredReferences(ReferenceCheck& check) const {
    check.Require("loadingBar", loadingBar);
    check.Require("loadingText", loadingText);
    check.Require("triggerUITransition", triggerUITransition);
    check.Require("gameCurrentlyLoading", gameCurrentlyLoading);
}

}  // namespace korvex
