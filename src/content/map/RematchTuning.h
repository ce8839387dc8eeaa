#pragma once

// The end game's numbers: the rematch rounds played once every boss world is cleared.
namespace korvex::RematchTuning {

/// Health added to every zombie per round past the first play, as a share of its health.
inline constexpr float kHealthPerRound = 0.5f;
/// Cash paid for winning a round, times the round's number (round 2 pays 3,000).
inline constexpr int kRewardPerRound = 1500;
/// Sharper saws: the first level's price, the factor per level owned, and the damage each adds.
inline constexpr int kSawPowerBasePrice = 4000;
inline constexpr float kSawPowerPriceGrowth = 1.45f;
inline constexpr float kSawPowerPerLevel = 0.3f;

}  // namespace korvex::RematchTuning
