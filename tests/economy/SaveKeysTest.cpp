/*
 * Pins the texts of the save keys and checks that they do not collide, because a value stored
 * under one text cannot be found again under another.
 */
#include <gtest/gtest.h>

#include <set>

#include "economy/SaveKeys.h"

namespace korvex {
namespace {

TEST(SaveKeys, ComposedKeysKeepTheExactSpacingAndOrderOfTheirParts) {
    // Spacing differs between the families: a survivor's number follows a space, a tile's name
    // does not. Making them uniform would cut existing saves off from their progress.
    const std::pair<std::string, std::string> cases[] = {
        {SaveKeys::VehicleCapacityLevelKey("Car"), "Car CapacityLevel"},
        {SaveKeys::VehicleSpeedLevelKey("Flying Car"), "Flying Car CarSpeedLevel"},
        {SaveKeys::TimesWatchedRewardedVideoKey("MotorbikeUnlocked"), "TimesWatchedRV: MotorbikeUnlocked"},
        {SaveKeys::HubTilePurchasedKey("7"), "Buy_Area_Purchased7"},
        {SaveKeys::HubTilePriceRemainingKey("Tile_A"), "Buy_Price_RemainingTile_A"},
        {SaveKeys::SurvivorRescuedKey(0, 3), "Level_0_Survivor_Unlocked 3"},
        {SaveKeys::SurvivorRescuedKey(12, 10), "Level_12_Survivor_Unlocked 10"},
        {SaveKeys::SeenBeforeKey("MoneyMagnet"), "SeenBeforeMoneyMagnet"},
        {SaveKeys::DailyEventKey(2), "DailyEvent2"},
        {SaveKeys::DailyEventAmountToCompleteKey(1), "DailyEvent1AmountToComplete"},
        {SaveKeys::DailyEventCompletedKey(0), "DailyEventCompleted0"},
    };
    for (const auto& [composed, expected] : cases) EXPECT_EQ(composed, expected);
}

TEST(SaveKeys, EachVehicleTypeHasItsOwnLevelKeys) {
    EXPECT_NE(SaveKeys::VehicleCapacityLevelKey("Car"), SaveKeys::VehicleCapacityLevelKey("Motorbike"));
    // One vehicle's two keys must differ as well, or its speed level would overwrite its capacity
    // level.
    EXPECT_NE(SaveKeys::VehicleSpeedLevelKey("Car"), SaveKeys::VehicleCapacityLevelKey("Car"));
}

TEST(SaveKeys, NoTwoFixedKeysShareATextAndDailyKeysDifferPerSlot) {
    using namespace SaveKeys;
    // A set drops duplicates silently, so two keys with the same text would leave fewer than 18
    // entries. A key added to this list needs the count below raised too.
    std::set<std::string_view> fixed = {
        kCurrentLevel,      kLevelsUnlocked,          kCashInBank,      kCash,
        kUnlockedGun,       kUnlockedRocketLauncher,  kVehicleEquipped, kSurvivorsSaved,
        kLastTimeSaved,     kFirstLevelOfSession,     kLastDate,        kUpgradeCarTutorial,
        kStashCashTutorial, kShownHomeTutorialBefore, kSoundOn,         kHapticsOn,
        kShownFuelTutorialBefore, kShownProgressBarTutorialBefore};
    EXPECT_EQ(fixed.size(), 18u);
    // The second part of the insert result is false when the text is already present, so a clash
    // names the key that caused it.
    for (std::string_view key : kUpgradeLevelKeys) EXPECT_TRUE(fixed.insert(key).second) << key;

    std::set<std::string> daily;
    for (int slot = 0; slot < kDailyEventSlots; ++slot) {
        daily.insert(DailyEventKey(slot));
        daily.insert(DailyEventAmountToCompleteKey(slot));
        daily.insert(DailyEventCompletedKey(slot));
    }
    // Three distinct texts per slot, such as "DailyEvent1", "DailyEvent1AmountToComplete" and
    // "DailyEventCompleted1"; a smaller set means that two of them coincide.
    EXPECT_EQ(daily.size(), 3u * kDailyEventSlots);
}

}  // namespace
}  // namespace korvex
