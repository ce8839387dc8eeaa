#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameLaunchFixture.h"
#include "app/Autopilot.h"
#include "app/GameServices.h"
#include "app/HeadlessLoop.h"
#include "app/RunStats.h"
#include "cells/CellStores.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "levels/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/render/VirtualCamera.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex::test {
namespace {

/// The whole game from launch on an in-memory save.
class FramingScenario : public GameLaunchFixture {
protected:
    /// With `autopilot`, on a save with cash to spend and the second world unlocked, the autopilot at
    /// the wheel shops, opens the map and travels; without it, on a save past the tutorial, nobody
    /// steers.
    void Launch(bool autopilot) {
        auto save = [autopilot](KeyValueStore& store) {
            if (autopilot) {
                store.SetInt("Levels Unlocked", 1);
                store.SetInt(SaveKeys::kCashInBank, 400);
            } else {
                store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
            }
        };
        LaunchGame({.save = save, .seed = 3, .countRun = true, .autopilot = autopilot});
    }
};

// Over the launch, a shop visit, a world change through the map and a revival after an empty tank,
// the view never loses the vehicle while play is live.
TEST_F(FramingScenario, TheViewKeepsTheVehicleInTheMiddleThroughShopsWorldTravelAndARevival) {
    Launch(true);
    Object watcher{"watcher"};
    GameCells& cells = GameCells::Get();
    int shopVisits = 0;
    for (ScriptableEvent* open : {&cells.openPanelEvent, &cells.openUpgradesPanelEvent, &cells.openGaragePanelEvent})
        open->OnInvoked.Add(&watcher, "shop", [&] { ++shopVisits; });
    const LevelManager* firstWorld = nullptr;
    bool travelled = false;
    bool tankEmptied = false;
    double secondsInNewWorld = 0.0;
    bool revived = false;
    // At most 15 game minutes; it ends once all three have been seen.
    for (int frame = 0; frame < 54000 && !(revived && shopVisits > 0 && secondsInNewWorld > 20.0); ++frame) {
        Frames(1);
        if (!firstWorld) firstWorld = LevelManager::instance;
        travelled = travelled || (LevelManager::instance && LevelManager::instance != firstWorld);
        if (!travelled) continue;
        secondsInNewWorld += kFrame;
        // Staged as the console's GasAmount would: the tank runs dry out in the field.
        if (!tankEmptied && secondsInNewWorld > 20.0) {
            cells.gasFillAmountSO.SetValue(0.0f);
            tankEmptied = true;
        }
        const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
        revived = revived || (RunStats::Get().Deaths() > 0 && driving && driving->canWalk);
    }
    const std::string summary = HeadlessLoop::Summary();
    EXPECT_GT(shopVisits, 0) << summary;
    EXPECT_TRUE(travelled) << summary;
    EXPECT_TRUE(revived) << summary;
    EXPECT_NE(summary.find(" offscreenSeconds=0.0"), std::string::npos) << summary;
}

// The count itself: seconds of live play with the vehicle out of the view count, seconds of a world
// change or of a stood clock do not.
TEST_F(FramingScenario, SecondsOfLivePlayWithTheVehicleOutOfViewCountAndOthersDoNot) {
    Launch(false);
    Seconds(12.0);  // the loading screen and the hub overview
    GameObject* rig = GameObject::Find("Gameplay Camera");
    ASSERT_NE(rig, nullptr);
    auto* gameplay = rig->GetComponent<VirtualCamera>();
    gameplay->follow = nullptr;  // the view stays over the sky
    rig->transform.SetPosition({0.0f, 400.0f, 0.0f});
    struct Case {
        const char* name;
        std::function<void()> stage, unstage;
        float counted;  // seconds of the two played
    };
    GameCells& cells = GameCells::Get();
    const Case cases[] = {
        {"live play", [] {}, [] {}, 2.0f},
        {"a world change under way", [&] { cells.loadingLevel.SetValue(true); },
         [&] { cells.loadingLevel.SetValue(false); }, 0.0f},
        {"the clock stands", [] { Time::SetTimeScale(0.0f); }, [] { Time::SetTimeScale(1.0f); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Seconds(1.0);  // past the camera's blend
        c.stage();
        const float before = RunStats::Get().OffscreenSeconds();
        Seconds(2.0);
        EXPECT_NEAR(RunStats::Get().OffscreenSeconds() - before, c.counted, 0.05f);
        c.unstage();
    }
}

}  // namespace
}  // namespace korvex::test
