/*
 * Checks the console's menu table and its boss actions without loading the game scene. The first
 * test compares the paths of all entries and actions with a fixed list. The fixture then builds a
 * bare console object, wires its boss event to one the test owns, and records the real time of
 * every raise. Entries and actions are looked up by full path and applied to that console, the
 * same way the menu table describes them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "cells/ScriptableEvent.h"
#include "console/ConsoleMenu.h"
#include "console/UAConsoleController.h"
#include "platform/Time.h"

namespace korvex::test {
namespace {

TEST(ConsoleMenu, ListsEveryEntryAndActionUnderItsMenuPathOnce) {
    // Adding, renaming or removing a console entry or action means changing this list too, since
    // the comparison below is for exact equality.
    const std::set<std::string> expected = {
        "General/TimeScale", "General/ClearPlayerPrefs", "General/ResetLevel", "Levels/CurrentLevel",
        "Levels/LoadNewLevel", "Levels/StartRunner", "Gameplay/GasAmount", "Gameplay/CashInBank", "Gameplay/CollectMoneyAutomatically",
        "Gameplay/Zombies/FatZombiesEnabled", "Gameplay/Zombies/ChargerZombieEnabled",
        "Gameplay/Zombies/DoubleZombiesEnabled", "Gameplay/Zombies/TurnOffZombieCulling",
        "Gameplay/Survivors/AutoRescueSurvivor", "Gameplay/Pickups/TurnOffRVPickups", "Gameplay/Pickups/TurnOffGasCans",
        "Gameplay/Boss/SpawnBoss", "Gameplay/Boss/SpawnBossAfterFiveSeconds",
        "Gameplay/Upgrades/Fuel/RefillRateLevel", "Gameplay/Upgrades/Fuel/FuelAmountLevel",
        "Gameplay/Upgrades/Saws/SawQualityLevel", "Gameplay/Upgrades/Saws/SawQuantityLevel",
        "Gameplay/Upgrades/Gun/GunDamageLevel", "Gameplay/Upgrades/Gun/GunFireRateLevel",
        "Gameplay/Upgrades/Rocket Launcher/RocketLauncherDamageLevel",
        "Gameplay/Upgrades/Rocket Launcher/RocketLauncherBlastRadius", "Gameplay/Upgrades/Vehicle/VehicleLoadLevel",
        "Gameplay/Upgrades/Vehicle/VehicleSpeedLevel", "Camera/FakeUpgradePanelEnabled",
        "Camera/FakeCameraZoomInOutEnabled", "Camera/CameraDistance", "Camera/CameraTilt", "Camera/CameraSideTilt",
        "UI/WarpHomeButtonEnabled", "UI/DisableTutorial", "UI/TurnOffFuelMeter", "UI/TurnOffCashUI",
        "UI/ForceEnableIdleEarnings", "UI/TurnOffUI", "UI/TurnOffFailScreen", "UI/HideJoystick", "Ads/AdsEnabled",
        "Visuals/Money/MoneyPickupType", "Visuals/VFX/EnableFancyOutlines", "Visuals/VFX/SpawnPlusOneOnDeath",
        "Visuals/Environment/ToggleWaterOn", "Visuals/Colors/Zombies/HalfBlackHalfWhite", "Visuals/Colors/Sky/SkyColor",
        "Visuals/Sizes/ZombieScale", "Visuals/Sizes/PlayerScale", "Visuals/Sizes/SawScale", "Visuals/Sizes/GunScale",
        "Visuals/Sizes/RocketLauncherScale"};
    std::set<std::string> listed;
    size_t count = 0;
    // The set swallows repeated paths, so a separate count is kept. A path listed twice would
    // leave the set equal to the expected one but push the count one higher.
    for (const ConsoleEntry& entry : ConsoleEntries()) listed.insert(entry.FullPath()), ++count;
    for (const ConsoleAction& action : ConsoleActions()) listed.insert(action.FullPath()), ++count;
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(count, expected.size()) << "a path is listed twice";
    EXPECT_TRUE(FindConsoleAction("General/ClearPlayerPrefs")->confirm) << "deleting the save asks first";
}

class ConsoleActions : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        console = GameObject::Create("Console")->AddComponent<UAConsoleController>();
        console->spawnBoss = &spawnBoss;
        // Unscaled time is recorded because the test slows the game down; scaled time would show
        // five seconds whatever the speed.
        spawnBoss.OnInvoked.Add(console, "note", [this] { raisedAt.push_back(Time::UnscaledTimeSinceStart()); });
    }
    void TearDown() override {
        // The time scale is global, so a test that leaves it at one half would slow down whichever
        // test runs next.
        Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    UAConsoleController* console = nullptr;
    // The console holds only a pointer to this event, so the event lives in the fixture and is
    // still there while the console is torn down.
    ScriptableEvent spawnBoss{"test spawnBoss"};
    std::vector<double> raisedAt;
};

TEST_F(ConsoleActions, SpawnBossAfterFiveSecondsAtHalfSpeedRaisesTheBossEventAfterTenRealSeconds) {
    // The scale is written before the action runs, so the whole wait passes at half speed: 5 / 0.5
    // = 10 real seconds.
    FindConsoleEntry("General/TimeScale")->write(*console, 0.5f);
    const double start = Time::UnscaledTimeSinceStart();
    (console->*FindConsoleAction("Gameplay/Boss/SpawnBossAfterFiveSeconds")->run)();
    Seconds(9.9);
    EXPECT_TRUE(raisedAt.empty()) << "five game seconds are ten real ones at half speed";
    // The raise must fall between 9.9 s and 10.1 s. The tolerance of 0.05 s then allows about
    // three frames of rounding around the ten-second mark.
    Seconds(0.2);
    ASSERT_EQ(raisedAt.size(), 1u);
    EXPECT_NEAR(raisedAt[0] - start, 10.0, 0.05);
    (console->*FindConsoleAction("Gameplay/Boss/SpawnBoss")->run)();
    EXPECT_EQ(raisedAt.size(), 2u) << "SpawnBoss raises it at once";
}

}  // namespace
}  // namespace korvex::test
