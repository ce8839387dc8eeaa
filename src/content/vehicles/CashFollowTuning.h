#pragma once

// The flying bill (FollowTargetWithEasing) and the money attractor. The attraction radius per
// capacity level is the vehicle controller's `moneyVacuumRadiuses`.
namespace korvex::CashFollowTuning {

/// Seconds a dropped bill lies before it can be picked up: long enough to see it land.
inline constexpr float kDelayToStartFollowing = 0.6f;
/// Metres from the target at which the bill counts as arrived.
inline constexpr float kDistanceToArrive = 0.6f;
/// Starting approach rate (share of the way per second); it grows by 1 each second of flight.
inline constexpr float kSmoothSpeed = 4.0f;
/// Seconds between two distance checks of a lying bill.
inline constexpr float kDistCheckTimestep = 0.03f;

/// Metres above the vehicle's origin that attracted bills fly to (the top of the stack area).
inline constexpr float kMoneyTargetHeight = 1.5f;
/// Metres: the attractor's sphere before the vehicle controller sizes it per capacity level.
inline constexpr float kDefaultVacuumRadius = 6.0f;

/// Metres from drivable ground within which a lying bill is left where it landed: the smallest
/// attractor catches it from there with a metre to spare.
inline constexpr float kBillReachableDistance = kDefaultVacuumRadius - 1.0f;
/// Metres searched around a bill out of reach for drivable ground to slide it onto.
inline constexpr float kBillGatherDistance = 30.0f;

}  // namespace korvex::CashFollowTuning
