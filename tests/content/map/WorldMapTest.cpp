/*
 * Drives the world map through a freshly loaded game scene, button clicks and simulated time, and
 * checks which islands show, what their labels say, and how the unlock presentation, its flag and
 * the game clock behave. The fixture registers a two-entry build list whose game builder wires a
 * level manager to the shared cells and stores the built map in `hud`. Load has to run before
 * `hud` is used, since its pointers lead into the scene that was built. Travelling to another
 * world runs the builder again and replaces them.
 */
#include <gmock/gmock.h>

#include <string>

#include "../../levels/LevelTestSupport.h"
#include "content/hud/SettingsPanelContent.h"
#include "content/map/WorldMapContent.h"
#include "content/map/WorldMapTuning.h"
#include "levels/LevelManager.h"
#include "levels/LevelMapController.h"
#include "levels/LevelsInMap.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiScrollView.h"
#include "ui/MinMaxScrollView.h"
#include "platform/ui/UiSystem.h"

namespace korvex::test {
namespace {

/// A game scene of a level manager and the real world map, in the build list so that travelling
/// from the map reloads it.
class WorldMap : public LevelFixture {
protected:
    // The game scene must stay second in the list, because Load opens it by index 1. Its builder
    // captures `this`, so each load refreshes `hud`.
    void SetUp() override {
        LevelFixture::SetUp();
        Engine::Get().Scenes().SetBuildList({
            {"Loading", [](Scene&) {}},
            {"Game",
             [this](Scene&) {
                 // Counting the builds tells a reloaded scene from the first one: Load brings the
                 // count to 1, a travel to 2.
                 ++gameBuilds;
                 auto* manager = GameObject::Create("Level Manager")->AddComponent<LevelManager>();
                 manager->transitionUI = &Cells().transitionUI;
                 manager->totalAmountOfZombiesInLevel = &Cells().totalAmountOfZombiesInLevel;
                 manager->levelsUnlocked = &Cells().levelsUnlocked;
                 manager->currentLevel = &Cells().currentLevel;
                 manager->loadingLevel = &Cells().loadingLevel;
                 manager->levelJustUnlocked = &Cells().levelJustUnlocked;
                 manager->cashInBank = &Cells().cashInBank;
                 hud = BuildWorldMap(Cells(), *manager, SettingsPanelHud{});
             }},
        });
    }

    /// Loads the game with `unlocked` worlds stored and `pending` as the presentation flag, then
    /// lets the start sequence end.
    void Load(int unlocked, bool pending = false) {
        // The stored count and the flag are both in place before the scene loads, so the map
        // starts with them instead of seeing them change.
        Store().SetInt("Levels Unlocked", unlocked);
        Cells().levelJustUnlocked.SetValue(pending);
        Engine::Get().Scenes().LoadScene(1);
        Seconds(0.6);
    }
    // Three signs must agree: the controller reports the world unlocked, and both its image and
    // its name are active. ActiveInHierarchy takes in the ancestors too, so an island under an
    // inactive parent counts as not shown.
    bool Shown(int world) const {
        const LevelMapController* island = hud.islands[static_cast<size_t>(world)];
        return island->IsUnlocked() && island->levelIslandImage->ActiveInHierarchy() &&
               island->levelName->ActiveInHierarchy();
    }
    std::string State(int world) const { return hud.islands[static_cast<size_t>(world)]->stateLabel->Text(); }

    WorldMapHud hud;
    int gameBuilds = 0;
};

TEST_F(WorldMap, IslandsUpToTheNewestUnlockedWorldAreShownAndTheRestHidden) {
    // The stored number is the index of the newest unlocked world, not a count: 2 means that
    // worlds 0, 1 and 2 show and 3 to 9 stay hidden.
    Load(2);
    hud.mapButton->Click();
    Frames(2);
    // Asserted rather than expected, because the loop below indexes ten islands without a range
    // check.
    ASSERT_EQ(hud.islands.size(), 10u);
    for (int world = 0; world < 10; ++world) {
        SCOPED_TRACE(world);
        EXPECT_EQ(Shown(world), world <= 2);
    }
    EXPECT_EQ(State(0), "You are here");
    EXPECT_EQ(State(1), "Cleared");
    EXPECT_EQ(State(2), "New!");
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the open map holds the game clock";
    // A tap at the first island's middle reaches its button: the map is on top and takes taps.
    UiButton* first = hud.islands[0]->islandButton;
    const glm::vec2 middle = first->gameObject().GetComponent<UiRect>()->ScreenPosition();
    EXPECT_EQ(UiSystem::Get().HitTest(middle).button, first);
}

TEST_F(WorldMap, TheNewIslandStaysHiddenUntilThePresentationEnds3Point6SecondsAfterOpening) {
    Load(3, /*pending=*/true);
    hud.mapButton->Click();
    Frames(1);
    EXPECT_TRUE(hud.map->presenting);
    for (int world = 0; world < 3; ++world) EXPECT_TRUE(Shown(world)) << world;
    LevelMapController* island = hud.islands[3];
    Seconds(1.0);
    EXPECT_FALSE(Shown(3));
    EXPECT_TRUE(island->uiParticles->ActiveInHierarchy()) << "the burst plays while the island waits";
    // The scroll brought the island to the middle of the view, shifted by the offset.
    const float scale = UiSystem::Get().ScaleFactor();
    // Both positions are on the screen, so dividing their distance by the scale factor brings it
    // back to the unscaled units of the offset.
    const float fromMiddle =
        (island->gameObject().GetComponent<UiRect>()->ScreenPosition().y -
         hud.scrollView->gameObject().GetComponent<UiRect>()->ScreenPosition().y) /
        scale;
    EXPECT_NEAR(fromMiddle, hud.map->offsetForIslandScrollUpAnimation, 1.0f);
    // The checks bracket the end at 3.6 s: a presentation shorter than about 3.45 s fails here,
    // one longer than about 3.65 s fails below.
    Seconds(2.45);  // 3.45 s in
    EXPECT_FALSE(Shown(3));
    // The flag stays set until the island shows, which is what lets a presentation that is cut
    // short play again.
    EXPECT_TRUE(Cells().levelJustUnlocked.Value());
    Seconds(0.2);  // 3.65 s in
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(island->uiParticles->ActiveInHierarchy());
    EXPECT_FALSE(Cells().levelJustUnlocked.Value());
    EXPECT_FALSE(hud.map->presenting);
    // Scrolling and its limits must be on again at the end, or the player could not drag the map
    // afterwards.
    EXPECT_TRUE(hud.scrollView->vertical);
    EXPECT_TRUE(hud.scrollLimits->Enabled());
}

TEST_F(WorldMap, ReopeningTheMapAfterThePresentationDoesNotPopTheIslandAgain) {
    Load(1, /*pending=*/true);
    hud.mapButton->Click();
    // 4.5 s is well past the 3.6 s presentation, so the flag is already cleared when the map
    // closes.
    Seconds(4.5);
    ASSERT_TRUE(Shown(1));
    hud.closeButton->Click();
    Seconds(0.5);
    EXPECT_FALSE(hud.screen->gameObject().ActiveSelf());
    hud.mapButton->Click();
    Frames(1);
    EXPECT_FALSE(hud.map->presenting);
    EXPECT_EQ(hud.islands[1]->levelIslandImage->transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_FALSE(Tweens::IsTweening(hud.islands[1]->levelIslandImage));
}

TEST_F(WorldMap, ClosingTheMapMidPresentationPlaysItAgainNextTime) {
    Load(2, /*pending=*/true);
    hud.mapButton->Click();
    // 1.5 s falls inside the 3.6 s presentation, so the close interrupts it.
    Seconds(1.5);
    hud.closeButton->Click();
    Seconds(0.5);
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(Cells().levelJustUnlocked.Value());
    // ActiveSelf is asked for here because a closed screen could make ActiveInHierarchy false even
    // with the burst left on.
    EXPECT_FALSE(hud.islands[2]->uiParticles->ActiveSelf());
    hud.mapButton->Click();
    Seconds(3.7);
    EXPECT_TRUE(Shown(2));
    EXPECT_FALSE(Cells().levelJustUnlocked.Value());
}

TEST_F(WorldMap, BeatingTheLastBossShowsTenIslandsInTheirFirstRematchRoundAndLooksForNoEleventh) {
    // World 9 goes into both the save and the cell, so the scene finds the same current world in
    // either. The unlocked value of 10 is one past the last island index, 9.
    Store().SetInt("Current Level", 9);
    Cells().currentLevel.SetValue(9);
    Load(10, /*pending=*/true);
    hud.mapButton->Click();
    Seconds(4.0);
    for (int world = 0; world < 10; ++world) {
        SCOPED_TRACE(world);
        EXPECT_TRUE(Shown(world));
        // Every world is cleared: each island offers its first rematch round.
        EXPECT_EQ(State(world), world == 9 ? "Round 2 - You are here" : "Round 2");
    }
    // The missing island is logged once and the flag is still cleared; a flag left set would start
    // the same search at the next opening.
    EXPECT_EQ(Log::Count("no island for world 10"), 1);
    EXPECT_FALSE(Cells().levelJustUnlocked.Value());
}

TEST_F(WorldMap, TappingAnUnlockedIslandTravelsThereAndTheMapGivesTheClockBack) {
    Load(1);
    hud.mapButton->Click();
    Frames(2);
    hud.islands[0]->islandButton->Click();  // the world being played
    // Click reaches the button directly, so the refusal has to come from the code behind it. Load
    // never writes "Current Level", so its absence proves that neither click travelled.
    hud.islands[2]->islandButton->Click();  // hidden: a player cannot reach it
    EXPECT_FALSE(Store().HasKey("Current Level"));
    hud.islands[1]->islandButton->Click();
    EXPECT_EQ(Store().GetInt("Current Level"), 1);
    EXPECT_TRUE(Cells().loadingLevel.Value());
    Seconds(0.5);
    EXPECT_FALSE(hud.screen->gameObject().ActiveSelf()) << "the map closes as the change begins";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    Seconds(1.7);
    // The first build came from Load and the second from the travel, about 2.2 s after the tap.
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_EQ(Cells().currentLevel.Value(), 1);
}

TEST_F(WorldMap, ABossOfTheNewestWorldDyingUnlocksTheNextAndOpensTheMapOnIt) {
    Load(0);
    Cells().destroyedBossEvent.Invoke();
    EXPECT_EQ(Cells().levelsUnlocked.Value(), 1);
    EXPECT_EQ(Store().GetInt("Levels Unlocked"), 1);
    EXPECT_FALSE(hud.screen->gameObject().ActiveSelf());
    // The wait is derived from the tuning constant, so the test follows a changed delay. The extra
    // 0.1 s steps past the moment of opening.
    Seconds(WorldMapTuning::kOpenAfterBossDeath + 0.1);
    EXPECT_TRUE(hud.screen->gameObject().ActiveSelf());
    EXPECT_TRUE(hud.map->presenting);
    Seconds(3.7);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(Cells().currentLevel.Value(), 0) << "the player stays until choosing an island";
}

}  // namespace
}  // namespace korvex::test
