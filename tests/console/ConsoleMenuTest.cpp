/*
 * Checks the console menu through what it lists and what it answers. The first test gathers the
 * paths of all entries and actions and compares them with a hand-written set, so adding, renaming
 * or moving a menu item needs the same edit here. The second passes staged "path=value" texts to
 * CheckStagedEntry and looks only at the refusal that comes back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/ConsoleMenu.h"
#include "console/ConsoleValueText.h"

namespace korvex::test {
namespace {

TEST(ConsoleMenu, ListsEveryEntryAndActionUnderItsMenuPathOnce) {
    // Order does not matter in this set, but spelling, case and the spaces inside folder names do,
    // as in "Rocket Launcher".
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
        "UI/ForceEnableIdleEarnings", "UI/TurnOffUI", "UI/TurnOffFailScreen", "UI/HideJoystick", "UI/FakeUIEnabled",
        "UI/Idle Earnings/AmountIdleEarningsOnEnable", "Ads/AdsEnabled",
        "Visuals/Money/MoneyPickupType", "Visuals/VFX/EnableFancyOutlines", "Visuals/VFX/SpawnPlusOneOnDeath",
        "Visuals/Environment/ToggleWaterOn", "Visuals/Colors/Zombies/HalfBlackHalfWhite", "Visuals/Colors/Sky/SkyColor",
        "Visuals/Colors/Water/WaterColor", "Visuals/Colors/Water/WaterDepthColor", "Visuals/Colors/Water/WaterType",
        "Visuals/Colors/Ground/GroundColor", "Visuals/Colors/Ground/GroundFogColor", "Visuals/Colors/Ground/GroundType",
        "Visuals/Sizes/ZombieScale", "Visuals/Sizes/PlayerScale", "Visuals/Sizes/SawScale", "Visuals/Sizes/GunScale",
        "Visuals/Sizes/RocketLauncherScale"};
    std::set<std::string> listed;
    // The set swallows a repeated path, so comparing sets alone would miss one. The count rises on
    // every insert, even a swallowed one, so a path listed twice leaves it one above
    // expected.size().
    size_t count = 0;
    for (const ConsoleEntry& entry : ConsoleEntries()) listed.insert(entry.FullPath()), ++count;
    // Actions go into the same set as the entries, so a path used by one of each also counts as a
    // repeat.
    for (const ConsoleAction& action : ConsoleActions()) listed.insert(action.FullPath()), ++count;
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(count, expected.size()) << "a path is listed twice";
    EXPECT_TRUE(FindConsoleAction("General/ClearPlayerPrefs")->confirm) << "deleting the save asks first";
}

// A refusal names what is accepted as a player reads it, and never repeats a huge value whole.
TEST(ConsoleMenu, ARefusedValueNamesTheRangeInWholeNumbersAndRepeatsOnlyTheStartOfTheValue) {
    // The path is a real one and the value is 102400 characters long, so a message that quoted it
    // whole could not stay under 300.
    const std::string wrong = CheckStagedEntry("Levels/CurrentLevel=" + std::string(100 * 1024, 'x'));
    EXPECT_NE(wrong.find("a whole number from -2147483648 to 2147483647"), std::string::npos) << wrong;
    EXPECT_LT(wrong.size(), 300u) << wrong.substr(0, 300);
    // Here the path is the huge part and matches no entry, which takes the other way to a refusal.
    const std::string unknown = CheckStagedEntry(std::string(100 * 1024, 'y') + "=1");
    EXPECT_LT(unknown.size(), 300u) << unknown.substr(0, 300);
    // A very large float streamed in the default format reads like 3.40282e+38, and "e+" finds
    // that form.
    EXPECT_EQ(AcceptedValues(*FindConsoleEntry("Visuals/Sizes/ZombieScale")).find("e+"), std::string::npos);
}

}  // namespace
}  // namespace korvex::test
