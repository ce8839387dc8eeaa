#pragma once
#include <array>
#include <vector>

// The shops' authored prices. A first run of about forty bills (some 90 seconds) pays for the first
// levels of the cheapest upgrades; the gun costs under five minutes of the first world's cash. Lists
// grow by about 1.7 a level at the bottom and more gently at the top, and the new vehicles cost less
// up front with dearer levels of their own, so the late game is many steps rather than long savings.
// prices[n] is the price of level n to n + 1; the last entry is never charged (it marks the top).
// Each list allows as many purchases as its consumer has levels minus one.
namespace korvex::EconomyTuning {

inline constexpr int kGunPrice = 100;

/// Cash each rescued survivor earns per whole minute the game is closed.
inline constexpr float kCashPerSurvivorPerMinuteOffline = 2.5f;
/// Real seconds between the quit records written during play: a killed game loses at most this
/// much of its time away.
inline constexpr float kQuitRecordSeconds = 60.0f;
inline constexpr int kRocketLauncherPrice = 200;

// Saws: 5 quantity arrangements, 6 blade qualities.
inline const std::vector<int> kSawQuantityPrices = {15, 30, 55, 95, 0};
inline const std::vector<int> kSawQualityPrices = {20, 35, 60, 100, 170, 0};
// Gun and rocket launcher: six levels each.
inline const std::vector<int> kGunFireRatePrices = {40, 70, 120, 200, 340, 0};
inline const std::vector<int> kGunDamagePrices = {45, 80, 135, 230, 390, 0};
inline const std::vector<int> kRocketDamagePrices = {100, 170, 260, 360, 460, 0};
inline const std::vector<int> kRocketBlastPrices = {100, 170, 260, 360, 460, 0};
// Fuel: eight tank sizes and refill rates.
inline const std::vector<int> kFuelAmountPrices = {10, 18, 30, 55, 100, 170, 280, 0};
inline const std::vector<int> kFuelRefillPrices = {10, 18, 30, 55, 100, 170, 280, 0};
// The vehicle's capacity (5 models) and speed, per vehicle type: the better vehicles cost more.
inline const std::vector<int> kCarCapacityPrices = {20, 35, 60, 100, 0};
inline const std::vector<int> kBikeCapacityPrices = {60, 100, 150, 220, 0};
inline const std::vector<int> kFlyingCapacityPrices = {120, 190, 270, 360, 0};
inline const std::vector<int> kCarSpeedPrices = {12, 22, 38, 65, 110, 0};
inline const std::vector<int> kBikeSpeedPrices = {50, 80, 120, 170, 230, 0};
inline const std::vector<int> kFlyingSpeedPrices = {100, 160, 230, 310, 400, 0};

// The garage: the car is free; the others for cash or three videos.
inline constexpr int kMotorbikePrice = 400;
inline constexpr int kFlyingCarPrice = 700;
inline constexpr int kVideosToUnlockVehicle = 3;
/// The garage items' store keys (int 1 = unlocked).
inline constexpr const char* kCarItemKey = "Vehicle Car";
inline constexpr const char* kMotorbikeItemKey = "Vehicle Motorbike";
inline constexpr const char* kFlyingItemKey = "Vehicle Flying";

/// Seconds the "bank your cash first" message stays up.
inline constexpr float kBankFirstMessageSeconds = 2.5f;
/// The answer to a refused tap on a price: how long the price shakes and how far (reference
/// pixels at the start), how long its red flash fades, and how long its message stays.
inline constexpr float kRefusedShakeSeconds = 0.35f;
inline constexpr float kRefusedShakePixels = 18.0f;
inline constexpr float kRefusedFlashSeconds = 0.45f;
inline constexpr float kRefusedMessageSeconds = 1.2f;

}  // namespace korvex::EconomyTuning
