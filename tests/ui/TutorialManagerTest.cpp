/*
 * Walks the tutorial through its steps with taps, events and waiting, and checks the panels, the
 * saved flags and the freeze. The opening steps run from fuel to progress bar to home, each
 * holding the game frozen until it is closed, with about two seconds of play before the next. The
 * stash and upgrade steps are opened by events or by coming home with cash. Flags in the store
 * decide where the next launch goes on, so a second Build in one test plays the part of a restart
 * on the same save.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/hud/TutorialContent.h"
#include "economy/SaveKeys.h"
#include "platform/Time.h"
#include "platform/ads/AdService.h"
#include "platform/input/Input.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScreen.h"
#include "ui/TutorialManager.h"

namespace korvex::test {
namespace {

using State = TutorialManager::TutorialState;

// The tutorial as the play screen builds it, over stand-ins for the gauge and the bar.
class Tutorial : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // Opened once for each test and not in Build, so that flags saved by one launch are there
        // for the next.
        store = &KeyValueStore::OpenInstanceInMemory();
        AdService::Instance().Reset({});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // Some tests end with a step or an advert still holding the game. The time scale is global
        // and would slow or stop the tests that follow.
        Time::SetTimeScale(1.0f);
    }
    // Starts a new launch: the old scene is dropped, and a freeze left by the last launch is
    // lifted. Pointers to an earlier manager or target are dead afterwards, while targets and
    // built refer to the new ones. Cells and store are left alone, so a test sets its options
    // before calling this.
    TutorialManager& Build() {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
        BuildScope build;
        GameObject* hud = GameObject::Create("HUD");
        targets.fuelGauge = GameObject::Create("Fuel Meter", &hud->transform);
        targets.progressBar = GameObject::Create("Level Progress", &hud->transform);
        built = BuildTutorial(hud->transform, GameCells::Get(), targets);
        return *built.manager;
    }
    // The event marks the start of play, and 1.6 s is long enough for the first step that is due
    // to open.
    void StartPlay() {
        GameCells::Get().triggerUITransition.Invoke();
        Seconds(1.6);
    }
    // Press and release each get a frame of their own, so that both changes are seen as input.
    void Tap() {
        Input::Get().InjectPointer(true, {10.0f, 10.0f});
        Frames(1);
        Input::Get().InjectPointer(false, {10.0f, 10.0f});
        Frames(1);
    }
    /// From the start of play, taps past the fuel and progress steps and waits out the home step's delay.
    void TapOnToTheHomeStep() {
        StartPlay();
        Tap();
        // The wait for the next step runs only after the tap has lifted the freeze, so every tap
        // has to come before its wait.
        Seconds(2.1);
        Tap();
        Seconds(2.5);
    }
    // Exact comparison works because the scale is set to this constant and not calculated. The
    // advert tests check for a scale of 0 instead.
    bool Frozen() const { return Time::TimeScale() == TutorialManager::kFrozenTimeScale; }
    TutorialManager& Manager() const { return *built.manager; }

    KeyValueStore* store = nullptr;
    TutorialTargets targets;
    TutorialHud built;
};

TEST_F(Tutorial, AFreshStartWalksFromTheFuelGaugeToTheProgressBarToTheHomeButton) {
    // Must be set before Build, which creates the home step from the cells.
    GameCells::Get().usingHomeButton.SetValue(true);
    TutorialManager& tutorial = Build();
    Frames(1);
    // Gauge, bar and button are hidden at first, and each is brought out by the step that explains
    // it.
    EXPECT_FALSE(targets.fuelGauge->ActiveSelf());
    EXPECT_FALSE(targets.progressBar->ActiveSelf());
    EXPECT_FALSE(tutorial.homeButton->ActiveSelf());

    StartPlay();
    EXPECT_EQ(tutorial.tutorialState, State::FuelTutorial);
    EXPECT_TRUE(tutorial.fuelTutorial->ActiveSelf());
    EXPECT_TRUE(targets.fuelGauge->ActiveSelf());
    EXPECT_TRUE(Frozen());
    Seconds(5.0);  // frozen: nothing moves on without a tap
    EXPECT_EQ(tutorial.tutorialState, State::FuelTutorial);

    Tap();
    EXPECT_FALSE(tutorial.fuelTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
    Seconds(2.1);
    EXPECT_EQ(tutorial.tutorialState, State::ProgressBarTutorial);
    EXPECT_TRUE(tutorial.progressBarTutorial->ActiveSelf());
    EXPECT_TRUE(targets.progressBar->ActiveSelf());
    EXPECT_TRUE(Frozen());

    Tap();
    EXPECT_FALSE(tutorial.progressBarTutorial->ActiveSelf());
    Seconds(2.1);
    EXPECT_EQ(tutorial.tutorialState, State::HomeButtonTutorial);
    EXPECT_TRUE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_TRUE(tutorial.homeButton->ActiveSelf());
    // Saved when the step opens, not when it is closed, so quitting in the middle still counts as
    // having seen it.
    EXPECT_EQ(store->GetInt(SaveKeys::kShownHomeTutorialBefore), 1);
    EXPECT_TRUE(Frozen());

    built.homeButton->Click();
    EXPECT_FALSE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

TEST_F(Tutorial, TheHomeStepIsShownAtMostOnceAcrossRestarts) {
    GameCells::Get().usingHomeButton.SetValue(true);
    // Stands for an earlier launch that has already shown the home step.
    store->SetInt(SaveKeys::kShownHomeTutorialBefore, 1);
    TutorialManager& tutorial = Build();
    StartPlay();
    Tap();
    Seconds(2.1);
    Tap();
    Tap();  // a second quick tap starts a second copy; it too stops at the saved flag
    Seconds(2.5);
    // The state is only required not to be the home step, and the game must not be left frozen by
    // a step that never opened.
    EXPECT_NE(tutorial.tutorialState, State::HomeButtonTutorial);
    EXPECT_FALSE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

TEST_F(Tutorial, WithAHomeButtonTheHomeStepWaitsForItNotForATap) {
    GameCells::Get().usingHomeButton.SetValue(true);
    TutorialManager& tutorial = Build();
    TapOnToTheHomeStep();
    ASSERT_EQ(tutorial.tutorialState, State::HomeButtonTutorial);
    // Taps that closed the fuel and progress steps must do nothing here. Only the button's own
    // click ends the step.
    Tap();
    Tap();
    EXPECT_TRUE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_TRUE(Frozen());
    built.homeButton->Click();
    EXPECT_FALSE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

// A build without the home button had the step wait, frozen, for a button that does nothing beside
// the pointer's own house: now it shows no second house and a tap goes on.
TEST_F(Tutorial, WithoutAHomeButtonTheHomeStepShowsNoSecondHouseAndATapGoesOn) {
    TutorialManager& tutorial = Build();
    TapOnToTheHomeStep();
    ASSERT_EQ(tutorial.tutorialState, State::HomeButtonTutorial);
    EXPECT_TRUE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_FALSE(tutorial.homeButton->ActiveSelf());
    EXPECT_TRUE(Frozen());
    Tap();
    EXPECT_FALSE(tutorial.homeButtonTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

TEST_F(Tutorial, DisableTutorialRunsNoStepAndHidesNothing) {
    GameCells::Get().disableTutorial.SetValue(true);
    TutorialManager& tutorial = Build();
    Frames(1);
    // With no steps to bring them out, the gauge and the bar have to be visible from the
    // beginning.
    EXPECT_TRUE(targets.fuelGauge->ActiveSelf());
    EXPECT_TRUE(targets.progressBar->ActiveSelf());
    EXPECT_FALSE(tutorial.Enabled());
    StartPlay();
    Seconds(3.0);
    // The later steps are opened by events and not by the start of play, so they have to be
    // refused separately.
    GameCells::Get().openStashCashTutorail.Invoke();
    GameCells::Get().openUpgradeTutorialEvent.Invoke();
    EXPECT_EQ(tutorial.tutorialState, State::NotInTutorial);
    EXPECT_FALSE(tutorial.fuelTutorial->ActiveSelf());
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
    // A refused step must not be saved as shown, or it would stay missing after the tutorial is
    // switched back on.
    EXPECT_FALSE(store->HasKey(SaveKeys::kStashCashTutorial));
}

TEST_F(Tutorial, OnceTheUpgradeStepWasOpenedARestartShowsEverythingAndRunsNoStep) {
    TutorialManager& first = Build();
    Frames(1);
    GameCells::Get().openUpgradeTutorialEvent.Invoke();
    EXPECT_EQ(first.tutorialState, State::UpgradeCarTutorial);
    EXPECT_TRUE(first.upgradeCarTutorial->ActiveSelf());
    EXPECT_TRUE(first.upgradeCarTutorialPointer->ActiveSelf());
    EXPECT_EQ(store->GetInt(SaveKeys::kUpgradeCarTutorial), 1);
    // Buying takes away the pointer that led to the upgrade.
    GameCells::Get().upgradeBought.Invoke();
    EXPECT_FALSE(first.upgradeCarTutorialPointer->ActiveSelf());

    // The fuel and progress steps were never shown in the first launch. The saved upgrade flag
    // alone is enough to skip them and to leave their targets visible.
    TutorialManager& again = Build();
    Frames(1);
    EXPECT_TRUE(targets.fuelGauge->ActiveSelf());
    EXPECT_TRUE(targets.progressBar->ActiveSelf());
    StartPlay();
    Seconds(2.0);
    EXPECT_EQ(again.tutorialState, State::NotInTutorial);
    EXPECT_FALSE(again.fuelTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

// Each launch goes on from the first step not yet shown, and shows what earlier steps showed.
TEST_F(Tutorial, EachStepShowsOnceAcrossLaunches) {
    Build();
    StartPlay();
    EXPECT_EQ(Manager().tutorialState, State::FuelTutorial);  // quit here

    TutorialManager& second = Build();
    Frames(1);
    EXPECT_TRUE(targets.fuelGauge->ActiveSelf());
    // Only what an earlier launch has explained is visible at once. The bar waits for its own
    // step.
    EXPECT_FALSE(targets.progressBar->ActiveSelf());
    StartPlay();
    EXPECT_FALSE(second.fuelTutorial->ActiveSelf());
    // The progress step takes the fuel step's place straight after the start, without the
    // two-second gap that follows a tap.
    EXPECT_EQ(second.tutorialState, State::ProgressBarTutorial);
    EXPECT_TRUE(second.progressBarTutorial->ActiveSelf());
    EXPECT_TRUE(Frozen());
    second.CheckShowFuelGaugeTutorial();  // at most once per manager
    Tap();                                // quit while the home step is on its way

    TutorialManager& third = Build();
    Frames(1);
    EXPECT_TRUE(targets.progressBar->ActiveSelf());
    StartPlay();
    // The home step keeps its delay even when it is the first one left, so it needs more time than
    // StartPlay gives.
    Seconds(2.5);
    EXPECT_EQ(third.tutorialState, State::HomeButtonTutorial);
    Tap();

    TutorialManager& fourth = Build();
    StartPlay();
    Seconds(3.0);
    // All three opening steps are saved by now, so waiting well past every delay must open
    // nothing.
    EXPECT_EQ(fourth.tutorialState, State::NotInTutorial);
    EXPECT_FALSE(Frozen());
}

// The welcome back, a shop or the survivor choice: a step that comes due meanwhile waits behind it.
TEST_F(Tutorial, AStepWaitsWhileAnotherScreenIsUpAndOpensOnceItCloses) {
    TutorialManager& tutorial = Build();
    GameObject* other = GameObject::Create("Welcome Back");
    auto* screen = other->AddComponent<UiScreen>();
    screen->Show();
    StartPlay();
    // Together with StartPlay this makes 3.6 s, far beyond the time at which the fuel step would
    // have opened.
    Seconds(2.0);
    EXPECT_FALSE(tutorial.fuelTutorial->ActiveSelf());
    // A waiting step must not freeze the game early, since it has no panel up that a tap could
    // close.
    EXPECT_FALSE(Frozen());
    screen->Hide();
    Seconds(0.5);
    EXPECT_TRUE(tutorial.fuelTutorial->ActiveSelf());
    EXPECT_TRUE(Frozen());

    // Its own panels too: the stash step comes due under the fuel step.
    GameCells::Get().openStashCashTutorail.Invoke();
    Frames(3);
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    Tap();
    // One tap closes the fuel step and lets the waiting stash step in, so the two panels are never
    // up together.
    EXPECT_TRUE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_FALSE(tutorial.fuelTutorial->ActiveSelf());
    Tap();
    Seconds(2.1);
    EXPECT_TRUE(tutorial.progressBarTutorial->ActiveSelf()) << "the next step after the stash step";
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
}

TEST_F(Tutorial, ComingHomeWithAnyCashOpensTheStashStepOnce) {
    TutorialManager& tutorial = Build();
    Frames(1);
    // Nothing in hand means nothing to stash: the step stays closed and its one showing is not
    // used up.
    tutorial.CheckStashCashTutorialOnReturn(0);
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    tutorial.CheckStashCashTutorialOnReturn(3);
    EXPECT_TRUE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_EQ(store->GetInt(SaveKeys::kStashCashTutorial), 1);
    Tap();
    // The saved flag stops the second return, although there is cash again.
    tutorial.CheckStashCashTutorialOnReturn(5);
    Frames(2);
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

// Even when no opening step ran in this scene (a level loaded without the loading screen): a step
// that no tap could close would leave the game frozen for good.
TEST_F(Tutorial, ATapClosesTheStashAndUpgradeStepsEvenWithoutAnOpeningStep) {
    TutorialManager& tutorial = Build();
    Frames(1);
    GameCells::Get().openStashCashTutorail.Invoke();
    EXPECT_TRUE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_TRUE(tutorial.bankPointer->ActiveSelf());
    EXPECT_EQ(store->GetInt(SaveKeys::kStashCashTutorial), 1);
    EXPECT_TRUE(Frozen());
    Tap();
    EXPECT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    EXPECT_TRUE(tutorial.bankPointer->ActiveSelf()) << "closing leaves the pointers";
    EXPECT_FALSE(Frozen());
    // Closing a panel does not reset the state, so the step still counts as the current one and
    // goes on receiving taps.
    EXPECT_EQ(tutorial.tutorialState, State::StashCashTutorial);

    GameCells::Get().openUpgradeTutorialEvent.Invoke();
    // Opening the upgrade step clears away the bank pointer that the stash step left standing.
    EXPECT_FALSE(tutorial.bankPointer->ActiveSelf());
    EXPECT_TRUE(tutorial.upgradeCarTutorial->ActiveSelf());
    EXPECT_TRUE(Frozen());
    Tap();
    EXPECT_FALSE(tutorial.upgradeCarTutorial->ActiveSelf());
    EXPECT_FALSE(Frozen());
}

// A closed step keeps taking taps; with no panel up they must not lift an advert's freeze.
TEST_F(Tutorial, ATapWithNoPanelUpLeavesAnAdvertsFreeze) {
    TutorialManager& tutorial = Build();
    Frames(1);
    GameCells::Get().openStashCashTutorail.Invoke();
    Tap();
    // From here the stash step is closed but still the current one, which is the state in which a
    // stray tap could do harm.
    ASSERT_FALSE(tutorial.stashCashTutorial->ActiveSelf());
    AdService::Instance().PlayInterstitial("test");
    Tap();
    // A tap that set the scale back to 1 would let the game run on underneath the advert.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
}

TEST_F(Tutorial, AnAdvertOverAFrozenStepGivesBackTheTutorialsFreeze) {
    Build();
    StartPlay();
    ASSERT_TRUE(Frozen());
    AdService& ads = AdService::Instance();
    ads.PlayInterstitial("test");
    ASSERT_NE(ads.Overlay(), AdOverlay::None);
    // The advert puts its full stop over the tutorial's own frozen scale.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    ads.CloseOverlay();
    // Closing must bring back the scale from before the advert and not simply 1, or the game would
    // run behind a step that is still open.
    EXPECT_TRUE(Frozen());
}

}  // namespace
}  // namespace korvex::test
