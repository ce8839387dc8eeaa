#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Tuning of the fat zombie and the charger as their templates author it. Metres, seconds.
namespace SpecialZombieTuning {

/// Level the templates are authored with; the spawner copies the area's crowd level over it.
inline constexpr int kTemplateLevel = 1;

inline constexpr float kFatSize = 1.7f;  // factor on the ordinary zombie's body
inline constexpr float kChargerSize = 1.35f;
inline constexpr float kColliderRadius = 0.6f;  // before the size factor
inline constexpr float kColliderHeight = 0.9f;
inline constexpr float kAgentRadius = 0.35f;
inline constexpr float kAgentHeight = 1.8f;
inline constexpr float kAgentAcceleration = 20.0f;
inline constexpr float kAgentAngularSpeed = 240.0f;  // degrees per second
inline constexpr float kWanderSpeed = 1.6f;          // metres per second

/// The charger winds up when the vehicle comes this near (and it is on screen).
inline constexpr float kDistanceToStartCharging = 16.0f;
/// Its "KillPlayer" volume during the rush, metres.
inline constexpr glm::vec3 kChargeHitSize{2.0f, 2.4f, 2.0f};
/// Its navigation obstacle while attacking.
inline constexpr float kObstacleRadius = 0.8f;
inline constexpr float kObstacleHeight = 2.5f;
/// Height of the wind-up sign above the charger's feet.
inline constexpr float kWarningSignHeight = 3.4f;

inline constexpr glm::vec4 kFatSkin{0.60f, 0.72f, 0.40f, 1.0f};
inline constexpr glm::vec4 kFatPants{0.36f, 0.30f, 0.26f, 1.0f};
inline constexpr glm::vec4 kTumour{0.78f, 0.86f, 0.22f, 1.0f};
inline constexpr glm::vec4 kDrip{0.62f, 0.86f, 0.16f, 0.9f};
inline constexpr glm::vec4 kChargerSkin{0.52f, 0.60f, 0.52f, 1.0f};
inline constexpr glm::vec4 kChargerShirt{0.62f, 0.16f, 0.14f, 1.0f};
inline constexpr glm::vec4 kSignRed{0.95f, 0.14f, 0.10f, 1.0f};
inline constexpr glm::vec4 kSignWhite{1.0f, 0.98f, 0.94f, 1.0f};
inline constexpr glm::vec4 kOutline{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kCheerOutline{1.0f, 0.78f, 0.10f, 1.0f};  // gold while it cheers

}  // namespace SpecialZombieTuning

}  // namespace korvex
