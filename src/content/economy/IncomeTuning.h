#pragma once
#include <algorithm>
#include <array>

// What a world's zombies pay a settled player a minute, and the windfalls sized from it. Every bill
// a kill drops is worth one cash; a basic zombie drops one six times in ten. The kill rates are the
// autopilot's in each world, boss fight and trips to the bank included (balance report, five seeds,
// middle of the five).
namespace korvex::IncomeTuning {

inline constexpr int kWorlds = 10;
inline constexpr float kDropChance = 0.6f;
inline constexpr float kCashPerBill = 1.0f;
/// Kills a minute, by world index.
inline constexpr std::array<float, kWorlds> kReferenceKillsPerMinute = {40.0f, 50.0f, 70.0f, 70.0f, 75.0f,
                                                                       75.0f, 100.0f, 105.0f, 90.0f, 130.0f};
/// No single reward pays more than this many minutes of the world's kill income.
inline constexpr float kWindfallMinutes = 10.0f;
/// No price asks more than this many minutes of the richest world's kill income, and the gun (the
/// first thing saved for) no more than this many of the first world's: saving up never becomes a wall.
inline constexpr float kLongestSavingMinutes = 11.0f;
inline constexpr float kFirstSavingMinutes = 5.0f;
/// The instant-cash pickup pays at most this (its classic amount).
inline constexpr int kInstantCashCeiling = 1000;

/// Cash a minute from kills in world `world` (index; clamped to the worlds there are).
constexpr float KillIncomePerMinute(int world) {
    return kReferenceKillsPerMinute[std::clamp(world, 0, kWorlds - 1)] * kDropChance * kCashPerBill;
}
/// The most one windfall pays in world `world`.
constexpr int WindfallCap(int world) { return static_cast<int>(KillIncomePerMinute(world) * kWindfallMinutes); }
/// The instant-cash pickup in world `world`: the cap rounded down to fifties, at most the ceiling.
constexpr int InstantCash(int world) { return std::min(kInstantCashCeiling, WindfallCap(world) / 50 * 50); }

}  // namespace korvex::IncomeTuning
