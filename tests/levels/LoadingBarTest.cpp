/*
 * Checks the loading screen from its first frame until it has handed over to the game scene. The
 * loading scene, at index 0, holds the bar, the text and the loader, and the game scene at index 1
 * creates one marker object. SetUp loads index 0, so each LoadingScreen test begins with the
 * loader already running and only moves time forward.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "levels/LoadingBar.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"

namespace korvex::test {
namespace {

TEST(LoadingBarText, IsTheRoundedPercentageWithHalvesToEven) {
    struct Case {
        float fill;
        const char* text;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties: they round to the even
    // 12 and 38. 0.999 already shows as 100%.
    for (Case c : {Case{0.37f, "37%"}, Case{0.0f, "0%"}, Case{1.0f, "100%"}, Case{0.125f, "12%"},
                   Case{0.375f, "38%"}, Case{0.999f, "100%"}})
        EXPECT_EQ(LoadingBar::PercentText(c.fill), c.text) << c.fill;
}

class LoadingScreen : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        AdService::Instance().Reset({});
        loading.Load();
        Engine::Get().Scenes().SetBuildList({
            {"Loading",
             [this](Scene&) {
                 GameObject* screen = GameObject::Create("Loading Screen");
                 bar = GameObject::Create("Bar", &screen->transform)->AddComponent<FillImage>();
                 bar->SetFillAmount(0.0f);
                 text = GameObject::Create("Text", &screen->transform)->AddComponent<TextLabel>();
                 auto* loader = screen->AddComponent<LoadingBar>();
                 loader->loadingBar = bar;
                 loader->loadingText = text;
                 loader->triggerUITransition = &transition;
                 loader->gameCurrentlyLoading = &loading;
             }},
            {"Game", [](Scene&) { GameObject::Create("Game Root"); }},
        });
        // The listener has to be in place before the scene loads, since the loader starts its
        // timeline there.
        transition.OnInvoked.Add(&watcher, "note", [this] { transitionAt = Time::TimeSinceStart(); });
        Engine::Get().Scenes().LoadScene(0);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
    }
    FillImage* bar = nullptr;
    TextLabel* text = nullptr;
    ScriptableEvent transition{"triggerUITransition"};
    BoolScriptableData loading{"gameCurrentlyLoading", false};
    Object watcher{"watcher"};
    // Negative means that the transition has not been raised yet.
    double transitionAt = -1.0;
};

TEST_F(LoadingScreen, LoadsTheGameAfterADelayAndFinishesSixSecondsAfterTheLoadBegins) {
    EXPECT_TRUE(loading.Value());
    // The steps below add up to 1.6 s, 4.6 s and 7.7 s: just past the load, within the finishing
    // tween, and just past the transition at 1.5 + 6.0 = 7.5 s.
    Seconds(1.4);
    EXPECT_EQ(GameObject::Find("Game Root"), nullptr) << "nothing loads in the first 1.5 s";
    Seconds(0.2);
    EXPECT_NE(GameObject::Find("Game Root"), nullptr);
    EXPECT_NE(GameObject::Find("Loading Screen"), nullptr) << "the load is additive";
    EXPECT_LE(bar->FillAmount(), 0.5f);
    Seconds(3.0);
    EXPECT_GT(bar->FillAmount(), 0.5f) << "the finishing tween fills the rest";
    // The text follows the bar in Update, before this frame's tween step.
    int shown = std::stoi(text->Text());
    // The tolerance of 1.5 points covers half a point of rounding and the one frame by which the
    // text trails the bar.
    EXPECT_NEAR(shown, bar->FillAmount() * 100.0f, 1.5f);
    EXPECT_LT(transitionAt, 0.0);
    Seconds(3.1);
    EXPECT_NEAR(transitionAt, 1.5 + 6.0, 0.1);
    EXPECT_FALSE(loading.Value());
    // The unload is given a few frames to finish before the scene is looked for.
    Frames(3);
    EXPECT_EQ(GameObject::Find("Loading Screen"), nullptr) << "the loading scene is unloaded";
    SceneManager& scenes = Engine::Get().Scenes();
    ASSERT_EQ(scenes.LoadedSceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
}

TEST_F(LoadingScreen, AMissingGameSceneIsLoggedAndNothingBreaks) {
    // The loading scene is already running, so only the later request for index 1 finds nothing.
    Engine::Get().Scenes().SetBuildList({{"Loading", [](Scene&) {}}});
    // Longer than the whole 7.5 s timeline, so the failed load has passed every later step too.
    // The loading screen must then still be there, as there is no game scene to take over.
    Seconds(9.0);
    EXPECT_TRUE(Log::Contains("scene index 1 is not in the build list"));
    EXPECT_NE(GameObject::Find("Loading Screen"), nullptr);
}

}  // namespace
}  // namespace korvex::test
