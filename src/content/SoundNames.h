#pragma once
#include <string>

namespace korvex::sound_names {

// One clip per sound-manager slot, named after the slot it fills.
inline constexpr const char* kMoneyCatch = "moneyCatchSound";
inline constexpr const char* kUpgradeCar = "upgradeCarSound";
inline constexpr const char* kUpgradeWeapon = "upgradeWeaponSound";
inline constexpr const char* kMoneyPayment = "moneyPaymentSound";
inline constexpr const char* kNotEnoughCash = "notEnoughCash";
inline constexpr const char* kGunFire = "gunFiresound";
inline constexpr const char* kGunHit = "gunHitSound";
inline constexpr const char* kRocketFire = "rocketFiresound";
inline constexpr const char* kRocketHit = "rocketHitSound";
inline constexpr const char* kCollectGasTank = "collectGasTankSound";
inline constexpr const char* kZombieExplosion = "zombieExplosionSFX";
inline constexpr const char* kDestroyLimb = "destroyLimbSFX";
inline constexpr const char* kBeatLevel = "beatLevelSFX";

// Loops for the horde ambience and the background sources.
inline constexpr const char* kZombieHordeLoop = "zombieHordeLoop";
inline constexpr const char* kAmbienceWindLoop = "ambienceWindLoop";
// The vehicle's running loops, moved by speed and by saw contact.
inline constexpr const char* kEngineLoop = "engineLoop";
inline constexpr const char* kSawLoop = "sawLoop";

// Clips for scene wiring (played through the manager's general one-shot operations).
inline constexpr const char* kSurvivorSuccess = "successSound";
inline constexpr const char* kCashStash = "cashStashSound";
inline constexpr const char* kRewardedPickup = "rewardedPickupSound";
inline constexpr const char* kBossRoar = "bossRoarSound";
inline constexpr const char* kUiClick = "uiClickSound";
inline constexpr const char* kLevelUnlocked = "levelUnlockedSound";

/// The splat set the manager cycles through: "splatSound0" .. "splatSound<kSplatVariants - 1>".
inline constexpr int kSplatVariants = 5;
inline std::string SplatName(int index) { return "splatSound" + std::to_string(index); }

}  // namespace korvex::sound_names
