#pragma once
#include <array>
#include <string>
#include <string_view>

// Every key of the saved game state, in one place, so that each writer and reader names the same key
// with the same type and encoding. Keys are case-sensitive and used exactly as written, spaces
// included. "Absent" is what the reader takes when the key does not exist. Yes/no keys come in three
// encodings that must not be mixed; SavedFlags.h reads and writes each of them.
namespace korvex::SaveKeys {

// World progress.
/// int, absent 0: index (from 0) of the world being played. Readers also test for presence.
inline constexpr std::string_view kCurrentLevel = "Current Level";
/// int, absent 0: index of the newest unlocked world.
inline constexpr std::string_view kLevelsUnlocked = "Levels Unlocked";
/// text, absent = the area starts full: what spawn area `areaIndex` (from 0, in the order the level
/// creates its areas) of world `worldIndex` spawned and how many of its zombies are gone, as six
/// whole numbers (SpawnAreaRecord). Written when the area first spawns and at every kill of one of
/// its zombies; a world's kill count is the sum of its areas' gone zombies.
inline std::string SpawnAreaKey(int worldIndex, int areaIndex) {
    return "Level_" + std::to_string(worldIndex) + "_Spawn_Area " + std::to_string(areaIndex);
}

// Rematch rounds, once every world's boss is beaten ("Levels Unlocked" at its top).
/// int, absent 2 (the first rematch): the round world `worldIndex` (from 0) is played in; beating
/// that world's boss in a round writes the next one. Read only once every world is cleared; a value
/// below 2 or above RematchRound::kMaxRound is logged and taken as 2 or the top.
inline std::string RematchRoundKey(int worldIndex) { return "Rematch Round " + std::to_string(worldIndex); }
/// text, as SpawnAreaKey but for one rematch round (`round` 2 and up): each round's horde keeps its
/// own kills, so a new round starts full and the first play's record stays as it was.
inline std::string RematchSpawnAreaKey(int worldIndex, int round, int areaIndex) {
    return "Level_" + std::to_string(worldIndex) + "_Round_" + std::to_string(round) + "_Spawn_Area " +
           std::to_string(areaIndex);
}
/// int, absent 0: levels of the sharper saws bought in the rematch rounds, 0..RematchRound::kMaxSawPower.
inline constexpr std::string_view kRematchSawPowerLevel = "Rematch Saw Power Level";

// Money.
/// int, absent 0: banked cash, written in the frame of every change (stash, spend or reward).
inline constexpr std::string_view kCashInBank = "CashInBank";
/// int, read only when present: the hub tiles' cash. Nothing writes it.
inline constexpr std::string_view kCash = "Cash";

// Upgrades: int, absent 0, the number of times that upgrade was bought.
inline constexpr std::string_view kSawQuantityLevel = "SawQuantityLevel";
inline constexpr std::string_view kSawQualityLevel = "SawQualityLevel";
inline constexpr std::string_view kGunFireRateLevel = "GunFireRateLevel";
inline constexpr std::string_view kGunDamageLevel = "GunDamageLevel";
inline constexpr std::string_view kRocketDamageLevel = "RLDamageLevel";
inline constexpr std::string_view kRocketBlastAreaLevel = "RLBoomAreaLevel";
inline constexpr std::string_view kFuelAmountLevel = "FuelAmountLevel";
inline constexpr std::string_view kFuelRefillLevel = "FuelRefillLevel";
/// The eight fixed upgrade keys: what the purchase manager loads and the upgrade buttons write.
inline constexpr std::array<std::string_view, 8> kUpgradeLevelKeys = {
    kSawQuantityLevel,  kSawQualityLevel,      kGunFireRateLevel, kGunDamageLevel,
    kRocketDamageLevel, kRocketBlastAreaLevel, kFuelAmountLevel,  kFuelRefillLevel};

/// int, absent 0: capacity level of one vehicle type. `vehicleName` is the name of that type's
/// progression record on the vehicle controller.
inline std::string VehicleCapacityLevelKey(std::string_view vehicleName) {
    return std::string(vehicleName) + " CapacityLevel";
}
/// int, absent 0: speed level of one vehicle type.
inline std::string VehicleSpeedLevelKey(std::string_view vehicleName) {
    return std::string(vehicleName) + " CarSpeedLevel";
}

// Equipment.
/// text "True" once bought (only the exact "True" counts), absent = not bought.
inline constexpr std::string_view kUnlockedGun = "Unlocked Gun";
/// text "True" once bought (only the exact "True" counts), absent = not bought.
inline constexpr std::string_view kUnlockedRocketLauncher = "Unlocked RL";
/// text "Car", "Motorbike" or "Flying"; absent or any other text means the car.
inline constexpr std::string_view kVehicleEquipped = "Vehicle Equipped";
inline constexpr std::string_view kVehicleEquippedCar = "Car";
inline constexpr std::string_view kVehicleEquippedMotorbike = "Motorbike";
inline constexpr std::string_view kVehicleEquippedFlying = "Flying";

// Shop items. The unlock flag is the item's own key (its `playerPrefsName`): int 1 = unlocked
// (read as equal to 1), absent = locked.
/// int, absent 0: rewarded videos watched towards unlocking the item saved under `shopItemKey`.
inline std::string TimesWatchedRewardedVideoKey(std::string_view shopItemKey) {
    return "TimesWatchedRV: " + std::string(shopItemKey);
}

// Hub tiles, by the tile's ID.
/// lower-case "true" text, read with a case-insensitive boolean parse, only when present;
/// absent = not bought. Only "true" is ever written.
inline std::string HubTilePurchasedKey(std::string_view tileId) {
    return "Buy_Area_Purchased" + std::string(tileId);
}
/// int, read only when present, absent = full price: what is left to pay, written by each payment step.
inline std::string HubTilePriceRemainingKey(std::string_view tileId) {
    return "Buy_Price_Remaining" + std::string(tileId);
}

// Survivors.
/// text "True", absent = not rescued: the survivor of stand `standIndex` in world `worldIndex`
/// (both from 0) has been rescued.
inline std::string SurvivorRescuedKey(int worldIndex, int standIndex) {
    return "Level_" + std::to_string(worldIndex) + "_Survivor_Unlocked " + std::to_string(standIndex);
}
/// int, absent 0: survivors rescued over all worlds.
inline constexpr std::string_view kSurvivorsSaved = "Survivors Saved";

// Offline earnings.
/// float, absent 0: local time of day at the last quit, seconds since midnight (no date).
inline constexpr std::string_view kLastTimeSaved = "Last Time Saved";
/// text, absent = only the time of day is known: the local date and time of the last quit, as the
/// decimal count of wall-clock milliseconds since 1970-01-01 00:00 (LocalDateTime::WallMilliseconds).
/// Written beside "Last Time Saved" so that a night away or a clock set back is counted right.
inline constexpr std::string_view kLastDateTimeSaved = "Last Date Time Saved";
/// int 1 or 0; absent is taken as 0 and 0 is written. 1 = offline earnings are due at the next start.
inline constexpr std::string_view kFirstLevelOfSession = "FirstLevelOfSession";

// Rewarded-video pickups.
/// text "True", absent = first time: the free first pickup of that boost type was taken.
/// `boostTypeName` is "Speed", "AutoBank", "InstantCash" or "MoneyMagnet".
inline std::string SeenBeforeKey(std::string_view boostTypeName) {
    return "SeenBefore" + std::string(boostTypeName);
}

// Daily events; `slot` is 0 .. kDailyEventSlots - 1.
inline constexpr int kDailyEventSlots = 3;
/// text "MM/dd/yyyy" (local date), absent "" = draw new missions: the date of the last draw.
inline constexpr std::string_view kLastDate = "LastDate";
/// int, absent 0: position of the slot's mission in the configured mission list.
inline std::string DailyEventKey(int slot) { return "DailyEvent" + std::to_string(slot); }
/// int, absent 0: units still missing for the slot's mission.
inline std::string DailyEventAmountToCompleteKey(int slot) {
    return "DailyEvent" + std::to_string(slot) + "AmountToComplete";
}
/// "True"/"False" text, absent = not completed.
inline std::string DailyEventCompletedKey(int slot) { return "DailyEventCompleted" + std::to_string(slot); }

// Tutorial: int 1 once shown.
/// int 1, absent 0: the upgrade tutorial was shown and the tutorial is over (read as equal to 1,
/// or tested for 0 after a stash).
inline constexpr std::string_view kUpgradeCarTutorial = "UpgradeCarTutorial";
/// int 1, absent 0: the stash-cash tutorial was shown (tested for 0).
inline constexpr std::string_view kStashCashTutorial = "StashCashTutorial";
/// int 1; only its presence is tested.
inline constexpr std::string_view kShownHomeTutorialBefore = "ShownHomeTutorialBefore";
/// int 1; only its presence is tested: the fuel step was shown, on this or an earlier launch.
inline constexpr std::string_view kShownFuelTutorialBefore = "ShownFuelTutorialBefore";
/// int 1; only its presence is tested: the progress-bar step was shown.
inline constexpr std::string_view kShownProgressBarTutorialBefore = "ShownProgressBarTutorialBefore";

// Settings: "True"/"False" text; absent = on, and the toggle writes "True" at once.
inline constexpr std::string_view kSoundOn = "SoundOn";
inline constexpr std::string_view kHapticsOn = "HapticsOn";

}  // namespace korvex::SaveKeys
