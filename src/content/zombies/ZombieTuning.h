#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Tuning of the zombie crowd, as the level scene authors it. Units: metres, seconds, metres per second.
namespace ZombieTuning {

// Zombie manager (set by the level scene on its ZombieManager; see ApplyZombieManagerTuning).
inline constexpr float kTimeToHitZombie = 0.2f;  // one saw hit and one full red flash
inline constexpr glm::vec4 kFlashRedColor{1.0f, 0.12f, 0.10f, 1.0f};
inline constexpr float kDistanceToEnableColl = 9.0f;  // colliders on around the vehicle's detection point
inline constexpr float kMinSpeed = 1.2f;
inline constexpr float kMaxSpeed = 2.2f;
inline constexpr float kMoveSpeedWhileAttacking = 4.5f;
inline constexpr float kMoveSpeedNotAttacking = 1.8f;
inline constexpr float kDistanceToAttackPlayer = 14.0f;
inline constexpr float kDistanceToEnableNav = 30.0f;  // beyond this a zombie is dormant
// Asleep zombies wake within this: the navigation reach, the collider reach around a fat zombie at
// its edge, and the way the vehicle drives between two of a zombie's navigation checks.
inline constexpr float kDistanceToWake = 55.0f;
inline constexpr float kWanderRadius = 5.0f;
inline constexpr float kMinTimeToWander = 2.0f;
inline constexpr float kMaxTimeToWander = 6.0f;

// Front-contact volume on the vehicle.
inline constexpr int kAmountForSawQualityToAffectSpeed = 4;  // drive speed bought back per saw level
inline constexpr float kSpeedToHitToughZombie = 0.0f;        // tough while the slowdown beats the saws

// The zombie body, before the level's size factor.
inline constexpr float kColliderRadius = 0.5f;
inline constexpr float kColliderHeight = 0.9f;  // centre of the collider above the feet
inline constexpr float kAgentRadius = 0.35f;
inline constexpr float kAgentHeight = 1.8f;
inline constexpr float kAgentAcceleration = 20.0f;
inline constexpr float kAgentAngularSpeed = 240.0f;  // degrees per second

// Crowd animation.
inline constexpr float kWalkClipSeconds = 1.0f;
inline constexpr float kAttackClipSeconds = 0.6f;
/// Metres from the camera beyond which a zombie is drawn with its far-detail body (the play camera
/// sits about 22 m from the vehicle, so about the farther half of the crowd in view).
inline constexpr float kFarDetailDistance = 32.0f;
/// Reference animators of the crowd: how far into the walk cycle each starts (0..1) and its speed.
inline constexpr int kReferenceAnimators = 4;
inline constexpr float kReferencePhases[kReferenceAnimators] = {0.0f, 0.27f, 0.52f, 0.78f};
inline constexpr float kReferenceSpeeds[kReferenceAnimators] = {0.9f, 1.0f, 1.07f, 1.15f};

/// Zombie levels that have a template: "Zombies/Zombie 0" .. "Zombies/Zombie 3".
inline constexpr int kZombieLevels = 4;

}  // namespace ZombieTuning

}  // namespace korvex
