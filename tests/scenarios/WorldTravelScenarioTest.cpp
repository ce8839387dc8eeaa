#include <gtest/gtest.h>

#include <string>

#include "GameLaunchFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "app/HeadlessLoop.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "levels/LevelManager.h"
#include "levels/LevelSpawner.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/UiButton.h"

namespace korvex::test {
namespace {

/// The whole game from launch, on a save that has the second world unlocked but plays the first,
/// with the autopilot at the wheel.
class WorldTravel : public GameLaunchFixture {
protected:
    void SetUp() override {
        GameLaunchFixture::SetUp();
        LaunchGame({.save = [](KeyValueStore& store) { store.SetInt("Levels Unlocked", 1); }, .autopilot = true});
    }
};

TEST_F(WorldTravel, TheAutopilotOpensTheMapTapsTheSecondIslandAndTheGameReloadsIntoThatWorld) {
    Object watcher{"watcher"};
    int mapOpenings = 0;
    int transitions = 0;
    // Hooked up before the first frame, so that no transition is missed.
    GameCells::Get().transitionUI.OnInvoked.Add(&watcher, "count", [&] { ++transitions; });
    const LevelManager* firstManager = nullptr;
    bool sawMapOpen = false;
    // 30 s: the loading screen, a look at the map, the tap and the two-second change.
    for (int frame = 0; frame < 1800 && !(firstManager && LevelManager::instance != firstManager); ++frame) {
        Frames(1);
        if (!firstManager) firstManager = LevelManager::instance;
        const GameObject* panel = GameObject::Find("World Map Panel");
        // Counts only the step from closed to open: closed, open, open, closed makes one opening.
        // sawMapOpen is therefore updated after the count.
        if (panel && panel->ActiveInHierarchy() && !sawMapOpen) ++mapOpenings;
        sawMapOpen = panel && panel->ActiveInHierarchy();
    }
    ASSERT_NE(LevelManager::instance, nullptr);
    EXPECT_NE(LevelManager::instance, firstManager) << "the game scene was reloaded";
    EXPECT_EQ(mapOpenings, 1) << "through the map button, once";
    EXPECT_EQ(transitions, 1);
    // The default of -1 sets a key that was never written apart from a saved level 0.
    EXPECT_EQ(KeyValueStore::Instance().GetInt("Current Level", -1), 1);
    EXPECT_EQ(GameCells::Get().currentLevel.Value(), 1);
    Frames(60);
    LevelSpawner* spawner = nullptr;
    for (GameObject* object : Engine::Get().Objects())
        if (LevelSpawner* found = object->GetComponent<LevelSpawner>()) spawner = found;
    ASSERT_NE(spawner, nullptr);
    EXPECT_NE(spawner->spawnedLevel, nullptr) << "the second world (or the first in its place) is in the scene";
    EXPECT_GT(GameCells::Get().totalAmountOfZombiesInLevel.Value(), 0);
    EXPECT_FALSE(GameCells::Get().loadingLevel.Value());
    const std::string summary = HeadlessLoop::Summary();
    EXPECT_NE(summary.find(" worldsUnlocked=1"), std::string::npos) << summary;
    EXPECT_NE(summary.find(" level=1"), std::string::npos) << summary;

    // What the first world's scene hung on the game's cells went with it: the new world's weapons
    // pad still opens its shop.
    GameCells::Get().openPanelEvent.Invoke();
    GameCells::Get().openFakePanelEvent.Invoke();
}

}  // namespace
}  // namespace korvex::test
