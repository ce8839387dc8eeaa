#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameLaunchFixture.h"
#include "app/GameServices.h"
#include "app/VehicleFraming.h"
#include "cells/CellStores.h"
#include "console/UAConsoleController.h"
#include "content/GameCells.h"
#include "content/GameContent.h"
#include "economy/SaveKeys.h"
#include "levels/LevelManager.h"
#include "platform/SceneManager.h"
#include "platform/ads/AdService.h"
#include "platform/clock/LocalClock.h"
#include "platform/input/Input.h"
#include "platform/render/VirtualCamera.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"

namespace korvex::test {
namespace {

/// The whole game from launch, through the loading screen, on a save past the tutorial with the
/// second world unlocked; the test steers.
class CameraAfterWorldChange : public GameLaunchFixture {
protected:
    void Launch() {
        LaunchGame({.save = [](KeyValueStore& store) {
            store.SetInt("Levels Unlocked", 1);
            store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        }});
    }
    /// Drives up the hub's road for `seconds`, so that a view left behind loses the vehicle.
    void Drive(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
            Input::Get().InjectAxes({0.0f, 1.0f});
            Frames(1);
        }
        Input::Get().InjectAxes({0.0f, 0.0f});
    }
    /// Empty when the vehicle sits in the middle of the view with play live; else what is wrong.
    static std::string FramingFault() {
        if (!VehicleFraming::PlayIsLive()) return "play is not live";
        const auto shot = VehicleFraming::VehicleShot();
        if (!shot) return "no vehicle or no camera";
        if (!VehicleFraming::Framed(*shot))
            return "the vehicle shows at " + std::to_string(shot->inView.x) + ", " + std::to_string(shot->inView.y) +
                   " of the view, " + std::to_string(shot->distance) + " m away";
        return {};
    }
};

TEST_F(CameraAfterWorldChange, TheViewFollowsTheVehicleAfterEveryWayOfChangingWorld) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"an island of the world map", [] { LevelManager::instance->GoToWorld(1); }},
        {"the newest world after a boss", [] { LevelManager::instance->GoToLatestWorld(); }},
        {"the console's LoadNewLevel",
         [] {
             UAConsoleController::instance->newLevelToLoad = 1;
             UAConsoleController::instance->LoadNewLevel();
         }},
        {"the console's ResetLevel", [] { UAConsoleController::instance->ResetLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Launch();
        Seconds(11.0);  // the loading screen and the hub overview's hand-over
        Drive(1.0);
        EXPECT_EQ(FramingFault(), "") << "after the launch";
        const KorvexController* before = KorvexController::instance;
        ASSERT_NE(before, nullptr);
        c.change();
        for (int frame = 0; frame < 300 && KorvexController::instance == before; ++frame) Frames(1);
        ASSERT_NE(KorvexController::instance, before) << "the game scene was reloaded";
        Seconds(1.0);  // the reloaded scene starts
        Drive(4.0);
        EXPECT_EQ(FramingFault(), "");
        ASSERT_NE(VirtualCamera::Live(), nullptr);
        EXPECT_EQ(VirtualCamera::Live()->gameObject().Name(), "Gameplay Camera");
        TearDown();
    }
}

}  // namespace
}  // namespace korvex::test
