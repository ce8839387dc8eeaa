/*
 * Covers console staging from the command line to a running scene. The first two tests parse or
 * build `LaunchOptions` and pass them to `CheckStaging`, which answers with an empty string or a
 * refusal sentence. The fixture test skips the parsing: it fills a `ConsoleStaging` component by
 * hand, runs frames, and watches what reaches each new console and how often the action fires.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "app/CommandLine.h"
#include "app/ConsoleStaging.h"
#include "app/StagingOptions.h"
#include "console/ConsoleMenu.h"
#include "console/UAConsoleController.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"

namespace korvex::test {
namespace {

// Sets and actions are interleaved on the command line but land in two separate lists, each in the
// order given.
TEST(Staging, SetAndActionRepeatAndKeepTheirOrder) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--set", "Visuals/Sizes/ZombieScale=2", "--action", "Gameplay/Boss/SpawnBoss", "--set",
                          "Camera/CameraTilt=20", "--action", "Levels/LoadNewLevel", "--creative", "--console-open"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->sets, (std::vector<std::string>{"Visuals/Sizes/ZombieScale=2", "Camera/CameraTilt=20"}));
    EXPECT_EQ(parsed.options->actions,
              (std::vector<std::string>{"Gameplay/Boss/SpawnBoss", "Levels/LoadNewLevel"}));
    EXPECT_TRUE(parsed.options->consoleOpen);
    // An empty string means that nothing was refused.
    EXPECT_EQ(CheckStaging(*parsed.options), "");
}

// One staging request and the expected verdict. Either list may be empty, so entries and actions
// can be checked apart.
struct StagingCase {
    std::vector<std::string> sets;
    std::vector<std::string> actions;
    std::string refusal;  // a fragment of the sentence; empty when accepted
};

TEST(Staging, UnknownEntriesWrongTypesAndValuesOutOfRangeAreRefusedNamingWhatIsAccepted) {
    // Both ends of a range are accepted: 0.05 and 20 pass for the scale, 20.5 does not. Names are
    // case-sensitive and need the full path. A choice can be given by name or by zero-based index,
    // so 3 selects Skull, the last of four, and 4 is refused. The final row puts a bad value after
    // a good one for the same entry, which shows that checking does not stop at the first set.
    const std::vector<StagingCase> cases = {
        {{"Visuals/Sizes/ZombieScale=2"}, {}, ""},
        {{"Visuals/Sizes/ZombieScale=0.05"}, {}, ""},
        {{"Visuals/Sizes/ZombieScale=20"}, {}, ""},
        {{"Visuals/Sizes/ZombieScale=20.5"}, {}, "from 0.05 to 20, not '20.5'"},
        {{"Visuals/Sizes/ZombieScale=nan"}, {}, "a decimal number"},
        {{"Visuals/Sizes/ZombieScale=big"}, {}, "a decimal number"},
        {{"Visuals/Sizes/zombieScale=2"}, {}, "no console entry Visuals/Sizes/zombieScale"},
        {{"Sizes/ZombieScale=2"}, {}, "no console entry"},
        {{"Camera/CameraTilt=20"}, {}, ""},
        {{"Camera/CameraTilt=90"}, {}, "from -89 to 89"},
        {{"UI/TurnOffUI=true"}, {}, ""},
        {{"UI/TurnOffUI=off"}, {}, ""},
        {{"UI/TurnOffUI=yes"}, {}, "true or false"},
        {{"Levels/CurrentLevel=-7"}, {}, ""},
        {{"Levels/CurrentLevel=2147483647"}, {}, ""},
        {{"Levels/CurrentLevel=2147483648"}, {}, "whole number"},
        {{"Levels/CurrentLevel=3.5"}, {}, "whole number"},
        {{"Gameplay/Upgrades/Saws/SawQualityLevel=-1"}, {}, "from 0 to 99"},
        {{"Visuals/Money/MoneyPickupType=Skull"}, {}, ""},
        {{"Visuals/Money/MoneyPickupType=3"}, {}, ""},
        {{"Visuals/Money/MoneyPickupType=4"}, {}, "one of Cash, Coin, Bones, Skull"},
        {{"Visuals/Colors/Sky/SkyColor=0.2,0.3,0.9"}, {}, ""},
        {{"Visuals/Colors/Sky/SkyColor=#3366ff"}, {}, ""},
        {{"Visuals/Colors/Sky/SkyColor=1.2,0,0"}, {}, "each part 0..1"},
        {{"Visuals/Colors/Sky/SkyColor=#33"}, {}, "each part 0..1"},
        {{"Levels/LoadNewLevel=1"}, {}, "is an action; run it with --action"},
        {{}, {"Levels/LoadNewLevel"}, ""},
        {{}, {"General/ClearPlayerPrefs"}, ""},
        {{}, {"Gameplay/Boss/SpawnBossNow"}, "no console action Gameplay/Boss/SpawnBossNow"},
        {{}, {"Camera/CameraTilt"}, "is an entry; set it with --set"},
        {{"Camera/CameraTilt=20", "Camera/CameraTilt=x"}, {}, "not 'x'"},
    };
    for (const StagingCase& staging : cases) {
        LaunchOptions options;
        options.sets = staging.sets;
        options.actions = staging.actions;
        const std::string refusal = CheckStaging(options);
        // Labels a failure with the last set and last action of the row; in a row with two sets,
        // the last is the one expected to be refused.
        const std::string what = (staging.sets.empty() ? "" : staging.sets.back()) +
                                 (staging.actions.empty() ? "" : " " + staging.actions.back());
        if (staging.refusal.empty()) {
            EXPECT_EQ(refusal, "") << what;
        } else {
            EXPECT_NE(refusal.find(staging.refusal), std::string::npos) << what << " -> " << refusal;
        }
    }
}

// Builds a scene with a staging component but no console, so that a test decides when a console
// appears.
class StagingInScenes : public EngineFixture {
protected:
    void SetUp() override {
        // The engine is reset before any object is created, and the cell stores are emptied before
        // the game cells load into them; otherwise values from an earlier test could show through.
        EngineFixture::SetUp();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        staging = GameObject::Create("Staging")->AddComponent<ConsoleStaging>();
        // The two entries cover both places a value can live: a switch held by the console object
        // itself, and a cell that outlasts the console.
        staging->entries.push_back({FindConsoleEntry("Gameplay/Pickups/TurnOffGasCans"), true});
        staging->entries.push_back({FindConsoleEntry("Visuals/Sizes/ZombieScale"), 2.0f});
        staging->actions.push_back(FindConsoleAction("Gameplay/Boss/SpawnBoss"));
        // Counts invocations of the event, which is how the test sees the action run.
        GameCells::Get().spawnBoss.OnInvoked.Add(staging, "count", [this] { ++bossCalls; });
    }
    // Wires up just the two references these tests exercise: the scale cell for the staged entry
    // and the boss event for the staged action.
    UAConsoleController* NewConsole() {
        auto* console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
        console->zombieScale = &GameCells::Get().zombieScale;
        console->spawnBoss = &GameCells::Get().spawnBoss;
        return console;
    }
    ConsoleStaging* staging = nullptr;
    int bossCalls = 0;
};

TEST_F(StagingInScenes, EntriesGoIntoEveryNewConsoleAndActionsRunOnceAfterTheFirstLoad) {
    Frames(3);
    EXPECT_EQ(bossCalls, 0) << "nothing runs before a play scene has its console";
    UAConsoleController* first = NewConsole();
    // The first frame with a console applies the entries; the action follows one frame later.
    Frames(1);
    EXPECT_TRUE(first->turnOffGasCans);
    EXPECT_FLOAT_EQ(GameCells::Get().zombieScale.Value(), 2.0f);
    EXPECT_EQ(bossCalls, 0) << "the action waits a frame for the level";
    Frames(1);
    EXPECT_EQ(bossCalls, 1);

    // A reload: the fresh console's own switches start off and get the staging again; the action
    // does not run again.
    Destroy(&first->gameObject());
    // Put back to 1 so that the 2 expected below can come just from staging the second console.
    GameCells::Get().zombieScale.SetValue(1.0f);
    UAConsoleController* second = NewConsole();
    // More frames than the two the first console needed, so a repeated action would have had time
    // to show in the count.
    Frames(5);
    EXPECT_TRUE(second->turnOffGasCans);
    EXPECT_FLOAT_EQ(GameCells::Get().zombieScale.Value(), 2.0f);
    EXPECT_EQ(bossCalls, 1);
}

}  // namespace
}  // namespace korvex::test
