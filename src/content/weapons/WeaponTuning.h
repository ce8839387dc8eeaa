#pragma once
#include <array>
#include <glm/glm.hpp>

// Authored numbers of the gun, the rocket launcher, their projectiles and the explosion.
namespace korvex::WeaponTuning {

/// Upgrade levels each weapon list is authored for (levels 0..5); the upgrade buttons' price lists
/// may stop earlier, and a level past the end reads the last entry.
inline constexpr int kUpgradeLevels = 6;

// Gun range: a sphere around the vehicle. Zombie colliders are on only within 9 m of the
// vehicle's detection point, so a wider sphere would find no more.
inline constexpr float kGunRangeRadius = 8.5f;               // metres
inline constexpr glm::vec3 kGunRangeCentre{0.0f, 0.8f, 0.0f};  // in the vehicle's frame

// Gun.
inline constexpr std::array<float, kUpgradeLevels> kGunCycleSecondsByFireRate = {0.9f, 0.78f, 0.66f,
                                                                                 0.55f, 0.45f, 0.36f};
inline constexpr glm::vec3 kGunShootOffset{0.0f, 1.0f, 0.0f};  // the zombie's chest above its feet
inline constexpr float kBulletTracerSeconds = 0.1f;
inline constexpr float kBulletTracerWidth = 0.22f;
inline constexpr glm::vec4 kTracerHead{1.0f, 0.95f, 0.55f, 1.0f};
inline constexpr glm::vec4 kTracerTail{1.0f, 0.55f, 0.15f, 0.0f};

// Rocket launcher: its cycle time follows the rocket damage level.
inline constexpr std::array<float, kUpgradeLevels> kLauncherCycleSecondsByDamage = {2.4f, 2.2f, 2.0f,
                                                                                    1.8f, 1.6f, 1.4f};
inline constexpr glm::vec3 kRocketShootOffset{0.0f, 0.0f, 0.0f};  // lands at the zombie's feet
inline constexpr float kRocketSmokeSeconds = 0.8f;
inline constexpr float kRocketSmokeWidth = 0.45f;
inline constexpr glm::vec4 kRocketSmoke{0.85f, 0.85f, 0.85f, 0.8f};
inline constexpr glm::vec4 kRocketSmokeEnd{0.6f, 0.6f, 0.6f, 0.0f};

// Explosion: the blast sphere at size 1, and its size per blast-radius level.
inline constexpr float kBlastRadius = 2.6f;  // metres
inline constexpr std::array<float, kUpgradeLevels> kBlastSizeByLevel = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f};

}  // namespace korvex::WeaponTuning
