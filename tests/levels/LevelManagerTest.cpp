/*
 * Takes a level manager through real scene loads and checks what it leaves in the cells, the
 * key-value store, the analytics file and the log. The fixture registers a build list whose second
 * scene creates and wires a manager, so a test that needs stored values writes them before it
 * calls LoadGame. Reloads show up in gameBuilds and transition events in transitions, while
 * Seconds and Frames move time past the manager's delays. World indices run from 0 to 9, and an
 * unlock value of 10 means that all ten are cleared.
 */
#include <gmock/gmock.h>

#include "LevelTestSupport.h"
#include "levels/LevelManager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/Tweens.h"
#include "platform/render/Graphics.h"

namespace korvex::test {
namespace {

/// A game scene of one level manager, in the build list so that a world change can reload it.
class WorldChanges : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Three separate materials, so comparing pointers is enough to tell which one was chosen.
        for (int i = 0; i < 3; ++i) skies.push_back(Material::MakeSky(glm::vec4(0.1f * i, 0.2f, 0.3f, 1.0f)));
        Engine::Get().Scenes().SetBuildList({
            {"Loading", [](Scene&) {}},
            {"Game",
             [this](Scene&) {
                 // Goes up on each run of the builder: 1 after the first load, 2 after one reload.
                 ++gameBuilds;
                 auto* made = GameObject::Create("Level Manager")->AddComponent<LevelManager>();
                 // The list is read when the scene is built, not when the build list is set, so a
                 // test can still change it before LoadGame.
                 made->skyboxPerLevel = skies;
                 made->transitionUI = &Cells().transitionUI;
                 made->totalAmountOfZombiesInLevel = &Cells().totalAmountOfZombiesInLevel;
                 made->levelsUnlocked = &Cells().levelsUnlocked;
                 made->currentLevel = &Cells().currentLevel;
                 made->loadingLevel = &Cells().loadingLevel;
                 made->levelJustUnlocked = &Cells().levelJustUnlocked;
                 made->cashInBank = &Cells().cashInBank;
             }},
        });
        Cells().transitionUI.OnInvoked.Add(&watcher, "count", [this] { ++transitions; });
    }

    // Index 1 is the Game entry of the build list. The returned pointer belongs to this load only:
    // a world change builds a new manager, after which the old pointer may be compared but not
    // followed.
    LevelManager* LoadGame() {
        Engine::Get().Scenes().LoadScene(1);
        return LevelManager::instance;
    }

    std::vector<MaterialPtr> skies;
    int gameBuilds = 0;
    int transitions = 0;
    Object watcher{"watcher"};
};

TEST_F(WorldChanges, CreationZeroesTheZombieTotalAndReadsTheUnlockedWorlds) {
    // A nonzero start makes the reset visible. The unlock is stored before the load because the
    // manager reads it on creation.
    Cells().totalAmountOfZombiesInLevel.SetValue(321);
    Store().SetInt("Levels Unlocked", 3);
    LevelManager* manager = LoadGame();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Cells().totalAmountOfZombiesInLevel.Value(), 0);
    EXPECT_EQ(Cells().levelsUnlocked.Value(), 3);
}

TEST_F(WorldChanges, TheFirstLaunchReportsLevelStartZeroHalfASecondIn) {
    Cells().loadingLevel.SetValue(true);
    LoadGame();
    // The checks at 0.4 s and 0.6 s bracket the half second, and they show that the flag and the
    // report change in the same window.
    Seconds(0.4);
    EXPECT_TRUE(Cells().loadingLevel.Value());
    EXPECT_EQ(AnalyticsCount(R"("status":"Start","name":"Level Start 0")"), 0);
    Seconds(0.2);
    EXPECT_FALSE(Cells().loadingLevel.Value());
    EXPECT_EQ(AnalyticsCount(R"("status":"Start","name":"Level Start 0")"), 1);
}

TEST_F(WorldChanges, TheSkyOfEveryWorldIndexIsTakenWithTheSameWrap) {
    struct Case {
        int world;
        int sky;
    };
    // With three skies the index is taken modulo 3 and kept from going negative: 25 = 8 * 3 + 1
    // gives sky 1, and -1 gives sky 2, where the plain C++ remainder would be -1.
    for (Case c : {Case{0, 0}, Case{2, 2}, Case{3, 0}, Case{25, 1}, Case{-3, 0}, Case{-1, 2}}) {
        SCOPED_TRACE(c.world);
        Cells().currentLevel.SetValue(c.world);
        LoadGame();
        Frames(1);
        EXPECT_EQ(Graphics::Get().Sky(), skies[static_cast<size_t>(c.sky)]);
    }
}

TEST_F(WorldChanges, AWorldWithoutSkiesKeepsTheCurrentSkyWithOneLogLine) {
    skies.clear();
    MaterialPtr before = Graphics::Get().Sky();
    LoadGame();
    Frames(2);
    EXPECT_EQ(Graphics::Get().Sky(), before);
    EXPECT_EQ(Log::Count("no sky material for world 0"), 1);
}

TEST_F(WorldChanges, GoingToAnotherWorldSavesItAndReloadsTheGameSceneTwoSecondsLater) {
    Store().SetInt("Levels Unlocked", 2);
    LevelManager* manager = LoadGame();
    Frames(1);
    manager->GoToWorld(2);
    EXPECT_EQ(Cells().currentLevel.Value(), 2);
    EXPECT_EQ(Store().GetInt("Current Level"), 2);
    EXPECT_TRUE(Cells().loadingLevel.Value());
    EXPECT_EQ(transitions, 1);
    // 1.9 s is just short of the two-second delay, and the next step to 2.1 s is just past it.
    Seconds(1.9);
    EXPECT_EQ(gameBuilds, 1);
    Seconds(0.2);
    EXPECT_EQ(gameBuilds, 2);
    EXPECT_NE(LevelManager::instance, manager) << "the reloaded scene has its own manager";
    // The new manager runs its own start sequence, which clears the flag half a second after the
    // reload.
    Seconds(0.6);
    EXPECT_FALSE(Cells().loadingLevel.Value());
}

TEST_F(WorldChanges, GoingToTheWorldBeingPlayedOrDuringAChangeDoesNothing) {
    // With world 2 unlocked, the later GoToWorld(2) can only be refused because a change is
    // already running, not because the world is locked.
    Store().SetInt("Levels Unlocked", 2);
    LevelManager* manager = LoadGame();
    Seconds(0.6);  // past the start sequence, which clears loadingLevel
    manager->GoToWorld(0);
    EXPECT_EQ(transitions, 0);
    EXPECT_FALSE(Store().HasKey("Current Level"));

    manager->GoToWorld(1);
    Seconds(1.0);
    manager->GoToWorld(2);
    EXPECT_EQ(transitions, 1);
    EXPECT_EQ(Store().GetInt("Current Level"), 1);
    Seconds(1.2);
    EXPECT_EQ(gameBuilds, 2);
    // A reload started by the second call, 1.0 s into the change, would be due at about 3.0 s.
    // This wait runs on to 4.7 s, so it would be counted.
    Seconds(2.5);
    EXPECT_EQ(gameBuilds, 2) << "one reload only";
}

TEST_F(WorldChanges, AWorldChangeKillsEveryRunningTween) {
    Store().SetInt("Levels Unlocked", 1);
    LevelManager* manager = LoadGame();
    Object target{"tweened"};
    float value = 0.0f;
    // Ten seconds long, so it cannot have ended by itself after one frame. The target object is
    // the handle by which IsTweening finds it.
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f, &target);
    Frames(1);
    manager->GoToWorld(1);
    EXPECT_FALSE(Tweens::IsTweening(&target));
}

TEST_F(WorldChanges, GoingToTheLatestWorldReloadsEvenWhenAlreadyThere) {
    // With 0 unlocked the latest world is the one being played, a request that GoToWorld ignores
    // but GoToLatestWorld must carry out.
    Store().SetInt("Levels Unlocked", 0);
    Cells().levelJustUnlocked.SetValue(true);
    LevelManager* manager = LoadGame();
    Frames(1);
    manager->GoToLatestWorld();
    EXPECT_FALSE(Cells().levelJustUnlocked.Value());
    // The default of -1 tells a stored 0 from a missing row.
    EXPECT_EQ(Store().GetInt("Current Level", -1), 0);
    Seconds(2.1);
    EXPECT_EQ(gameBuilds, 2);
}

// The highest world that may be entered goes from index 0 to 1, and the report counts worlds from
// one, hence "world 2". The three seconds at the end outlast the change delay, so an unwanted
// reload would show.
TEST_F(WorldChanges, UnlockingTheSecondWorldStoresOneAndReportsWorldTwo) {
    LevelManager* manager = LoadGame();
    manager->UnlockedNewWorld();
    EXPECT_EQ(Cells().levelsUnlocked.Value(), 1);
    EXPECT_TRUE(Cells().levelJustUnlocked.Value());
    EXPECT_EQ(Store().GetInt("Levels Unlocked"), 1);
    EXPECT_EQ(AnalyticsCount(R"("status":"Complete","name":"Unlocked world 2")"), 1);
    EXPECT_EQ(AnalyticsCount(R"("event":"level_completed")"), 1);
    EXPECT_EQ(Cells().currentLevel.Value(), 0) << "the player stays in the beaten world";
    Seconds(3.0);
    EXPECT_EQ(gameBuilds, 1);
}

TEST_F(WorldChanges, ALockedWorldOrOnePastTheLastCannotBeEntered) {
    struct Case {
        int unlocked;
        int world;
        bool entered;
    };
    // The unlock value is the highest index that may be entered, limited by the last world, 9. So
    // 10 unlocked admits world 9 but not 10, and -1 is refused although it is below the unlock.
    const Case cases[] = {
        {1, 2, false}, {1, -1, false}, {1, 1, true}, {10, 10, false}, {10, 9, true}, {3, 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("unlocked " + std::to_string(c.unlocked) + ", world " + std::to_string(c.world));
        // Each case gets a new engine and an empty store. The fixture object itself lives on, so
        // the two counters are reset by hand, and refusals are counted as a difference from the
        // log before the call.
        TearDown();
        SetUp();
        Store().SetInt("Levels Unlocked", c.unlocked);
        gameBuilds = transitions = 0;
        LevelManager* manager = LoadGame();
        Seconds(0.6);
        const int refusals = Log::Count("is locked");
        manager->GoToWorld(c.world);
        EXPECT_EQ(transitions, c.entered ? 1 : 0);
        EXPECT_EQ(Cells().currentLevel.Value(), c.entered ? c.world : 0);
        EXPECT_EQ(Store().HasKey("Current Level"), c.entered);
        EXPECT_EQ(Log::Count("is locked") - refusals, c.entered ? 0 : 1);
        Seconds(2.1);
        EXPECT_EQ(gameBuilds, c.entered ? 2 : 1);
    }
}

TEST_F(WorldChanges, WithEveryWorldClearedTheLatestWorldIsTheLastAndNothingMoreUnlocks) {
    Store().SetInt("Levels Unlocked", 9);
    Store().SetInt("Current Level", 9);
    Cells().currentLevel.SetValue(9);
    LevelManager* manager = LoadGame();
    Seconds(0.6);
    // 9 + 1 = 10 is one past the last index and marks every world as cleared. The report adds one
    // as usual, so it says 11 although there are ten worlds.
    manager->UnlockedNewWorld();  // the last world's boss
    EXPECT_EQ(Cells().levelsUnlocked.Value(), 10);
    EXPECT_EQ(Store().GetInt("Levels Unlocked"), 10);
    EXPECT_EQ(AnalyticsCount(R"("name":"Unlocked world 11")"), 1);

    // Lowered by hand, so that a second unlock raising it again would be noticed.
    Cells().levelJustUnlocked.SetValue(false);
    manager->UnlockedNewWorld();
    EXPECT_EQ(Cells().levelsUnlocked.Value(), 10) << "nothing lies past the last world";
    EXPECT_FALSE(Cells().levelJustUnlocked.Value()) << "no second presentation";
    EXPECT_EQ(Log::Count("every world is already unlocked"), 1);

    // The latest world is the unlock value limited to the last index, so 10 leads to world 9.
    manager->GoToLatestWorld();
    EXPECT_EQ(Cells().currentLevel.Value(), 9);
    EXPECT_EQ(Store().GetInt("Current Level"), 9);
}

TEST_F(WorldChanges, AStoredUnlockOutsideTheWorldsIsReadInsideThemWithOneLogLine) {
    struct Case {
        int stored;
        int unlocked;
        int logLines;
    };
    // 10 is what beating the last boss stores: every world cleared, read as it is.
    const Case cases[] = {{-5, 0, 1}, {0, 0, 0}, {10, 10, 0}, {11, 10, 1}, {2000000000, 10, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TearDown();
        SetUp();
        Store().SetInt("Levels Unlocked", c.stored);
        // Taken just before the load, so that lines logged by earlier cases are not counted.
        const int before = Log::Count("Levels Unlocked");
        LoadGame();
        // The cell gets the stored value held to the range 0 to 10: -5 becomes 0 and 11 becomes
        // 10, each with one log line.
        EXPECT_EQ(Cells().levelsUnlocked.Value(), c.unlocked);
        EXPECT_EQ(Log::Count("Levels Unlocked") - before, c.logLines);
        EXPECT_EQ(Store().GetInt("Levels Unlocked"), c.stored) << "the saved row is left as it is";
    }
}

TEST_F(WorldChanges, SavingTheBankWritesTheCell) {
    LevelManager* manager = LoadGame();
    Cells().cashInBank.SetValue(512);
    // The amount is taken from the cell at the time of this call.
    manager->SaveCashInBank();
    EXPECT_EQ(Store().GetInt("CashInBank"), 512);
}

}  // namespace
}  // namespace korvex::test
