/*
 * Checks which level template a spawner puts in the scene for a stored world number, and what it
 * logs, reports and raises on the way. The stored number and any event listener must be in place
 * before MakeSpawner is called, because the spawner does its work by the time that helper returns.
 * The tests then read spawnedLevel, the shared cells, the log and the analytics file straight
 * away, without running a frame.
 */
#include <gmock/gmock.h>

#include <optional>

#include "LevelTestSupport.h"
#include "levels/LevelSpawner.h"
#include "platform/TemplateRegistry.h"

namespace korvex::test {
namespace {

/// Four level templates, each a root named after itself.
class LevelLoading : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        for (const char* name : {"World A", "World B", "World C", "World D"}) {
            const std::string path = std::string(LevelSpawner::kLevelFolder) + name;
            // The factory copies the pointer to a string literal, not the loop variable, so it
            // stays valid after the loop ends.
            Engine::Get().Templates().Register(
                path, [name](Transform* parent) { return GameObject::Create(name, parent); });
        }
    }

    /// The spawner as the game scene creates it: fields set before it wakes.
    LevelSpawner* MakeSpawner(std::vector<std::string> levels) {
        // Holds back waking until the function returns; a spawner that woke inside AddComponent
        // would see an empty list and no cells.
        BuildScope build;
        auto* made = GameObject::Create("Level Spawner")->AddComponent<LevelSpawner>();
        made->levels = std::move(levels);
        made->currentLevel = &Cells().currentLevel;
        made->levelSpawnEvent = &Cells().levelSpawnEvent;
        return made;
    }
};

TEST_F(LevelLoading, TheStoredWorldPicksItsTemplateAndWorldsPastTheListWrapAroundToAValidTemplateKeepingTheirNumber) {
    struct Case {
        std::optional<int> stored;
        const char* level;
        int world;
        const char* reportedLevel;
    };
    // With four templates, 4 wraps to index 0 and 25 to index 1 (6 * 4 + 1). -3 wraps upwards to
    // index 1 (-3 + 4), where a plain C++ remainder would stay at -3. The reported level is the
    // unwrapped number plus one.
    const Case cases[] = {
        {std::nullopt, "World A", 0, "1"},
        {0, "World A", 0, "1"},
        {2, "World C", 2, "3"},
        {4, "World A", 4, "5"},
        {25, "World B", 25, "26"},
        {-3, "World B", -3, "-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Gives each row a new engine and an empty store, so a number written for one row cannot
        // reach the next.
        TearDown();
        SetUp();
        if (c.stored) Store().SetInt("Current Level", *c.stored);
        const std::string report =
            R"("event":"level_started","detail":")" + std::string(c.reportedLevel) + "\"";
        // The temp folder outlives the restart above and the first two rows both report level 1,
        // so the check is on the increase, not the total.
        const int reportsBefore = AnalyticsCount(report);
        LevelSpawner* made = MakeSpawner({"World A", "World B", "World C", "World D"});
        ASSERT_NE(made->spawnedLevel, nullptr);
        EXPECT_EQ(made->spawnedLevel->Name(), c.level);
        EXPECT_EQ(Cells().currentLevel.Value(), c.world);
        EXPECT_EQ(AnalyticsCount(report) - reportsBefore, 1);
    }
}

TEST_F(LevelLoading, ANegativeStoredWorldIsReportedOnceAndPlaysTheWorldItWrapsTo) {
    Store().SetInt("Current Level", -3);
    MakeSpawner({"World A", "World B", "World C", "World D"});
    EXPECT_EQ(Log::Count("\"Current Level\" -3 is negative"), 1);
    EXPECT_EQ(Cells().currentLevel.Value(), -3);
}

TEST_F(LevelLoading, AStoredWorldPastTheLastIsReportedOnceAndPlaysAValidWorld) {
    Store().SetInt("Current Level", 57);
    MakeSpawner({"World A", "World B", "World C", "World D"});
    // 57 is 14 * 4 + 1, so the message names the zero-based index 1, which is World B.
    EXPECT_EQ(Log::Count("\"Current Level\" 57 is past the last world; playing world 1"), 1);
    EXPECT_EQ(Cells().currentLevel.Value(), 57);
    EXPECT_EQ(Store().GetInt("Current Level"), 57) << "the saved row is left as it is";
}

TEST_F(LevelLoading, AnUnloadableTemplateFallsBackToTheFirstWithOneLogLine) {
    Store().SetInt("Current Level", 1);
    Log::Clear();
    // SetUp registers no "Flooded World", so index 1 names a template that fails to load.
    LevelSpawner* made = MakeSpawner({"World A", "Flooded World"});
    ASSERT_NE(made->spawnedLevel, nullptr);
    EXPECT_EQ(made->spawnedLevel->Name(), "World A");
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_THAT(Log::Lines()[0], ::testing::HasSubstr("\"Levels/Flooded World\" could not be loaded"));
    EXPECT_EQ(Cells().currentLevel.Value(), 1) << "the world index stays; only the template falls back";
}

TEST_F(LevelLoading, AnEmptyListLoadsNothingButStillStartsTheLevel) {
    int raised = 0;
    Object watcher{"watcher"};
    Cells().levelSpawnEvent.OnInvoked.Add(&watcher, "count", [&] { ++raised; });
    LevelSpawner* made = MakeSpawner({});
    EXPECT_EQ(made->spawnedLevel, nullptr);
    EXPECT_TRUE(Log::Contains("list of level templates is empty"));
    EXPECT_EQ(raised, 1);
}

TEST_F(LevelLoading, TheSpawnEventComesOnceTheLevelIsInTheScene) {
    bool levelPresent = false;
    Object watcher{"watcher"};
    // The lookup runs inside the callback, since a check after MakeSpawner could not tell whether
    // the level came before or after the event.
    Cells().levelSpawnEvent.OnInvoked.Add(&watcher, "check",
                                          [&] { levelPresent = GameObject::Find("World A") != nullptr; });
    MakeSpawner({"World A"});
    EXPECT_TRUE(levelPresent);
}

}  // namespace
}  // namespace korvex::test
