#pragma once
#include <array>
#include <glm/glm.hpp>

#include "content/levels/LevelTuning.h"

namespace korvex {

/// The boss as the game authors it: a giant hunched zombie, about seven metres tall, with three limbs
/// to saw off. Units: metres, seconds, metres per second.
namespace BossTuning {

inline constexpr const char* kTemplatePath = "Zombies/Boss";

// Behaviour
inline constexpr float kWalkRadius = 20.0f;
inline constexpr float kDistanceFromPlayerToAttack = 9.0f;
inline constexpr float kTicToChasePlayer = 0.3f;
inline constexpr int kLastAttackPhase = 3;
inline constexpr float kLimbHealth = 100.0f;  // times (world index * 2 + 2)
/// The boss comes in this long after it is called, standing in its arena, then chases.
inline constexpr float kIntroSeconds = 1.5f;

// Navigation
inline constexpr float kSpeed = 3.4f;
inline constexpr float kAcceleration = 10.0f;
inline constexpr float kAngularSpeed = 160.0f;  // degrees per second
inline constexpr float kAgentRadius = 1.8f;      // at most the crowd's limit
inline constexpr float kAgentHeight = 7.0f;

// Body: bone pivots in the boss's frame (feet at the origin, facing +Z).
inline constexpr float kHipHeight = 3.0f;
inline constexpr float kLegSpread = 0.95f;
inline constexpr float kLegLength = 3.0f;
inline constexpr float kTorsoHeight = 2.9f;
inline constexpr glm::vec3 kShoulder{1.95f, 2.55f, 0.1f};  // on the torso, +x mirrored for the left
inline constexpr float kArmLength = 4.2f;
/// "HitMarker" volumes: around each forearm and hand, and around the tumour-covered shin.
inline constexpr glm::vec3 kArmMarkerSize{1.8f, 2.6f, 1.8f};
inline constexpr float kArmMarkerCentre = -3.1f;  // down the arm from the shoulder
inline constexpr glm::vec3 kLegMarkerSize{1.9f, 2.4f, 1.9f};
inline constexpr float kLegMarkerCentre = -1.9f;  // down the leg from the hip
/// The slam's "KillPlayer" volume, where the hands land in front.
inline constexpr glm::vec3 kSlamCentre{0.0f, 1.0f, 4.6f};
inline constexpr float kSlamRadius = 3.2f;
/// Where the death splats land: the body's volume.
inline constexpr glm::vec3 kBodyCentre{0.0f, 3.6f, 0.0f};
inline constexpr glm::vec3 kBodySize{3.6f, 6.6f, 2.6f};

// Material slots of the body.
inline constexpr int kSlotBody = 0;    // takes the world's material
inline constexpr int kSlotDetail = 1;  // eyes, teeth and wounds keep their own
inline constexpr int kSlotLeftArm = 2;   // world material; a limb
inline constexpr int kSlotRightArm = 3;  // world material; a limb
inline constexpr int kSlotTumourLeg = 4; // its own swollen colour; a limb

inline constexpr glm::vec4 kDetailColor{0.95f, 0.92f, 0.80f, 1.0f};
inline constexpr glm::vec4 kTumourColor{0.62f, 0.38f, 0.58f, 1.0f};

/// Body skin per world: each world's boss wears its own colour.
inline constexpr std::array<glm::vec4, LevelTuning::kMaxLevels> kSkinByWorld{{
    {0.46f, 0.62f, 0.36f, 1.0f},  // farmland green
    {0.70f, 0.62f, 0.42f, 1.0f},  // desert tan
    {0.55f, 0.68f, 0.78f, 1.0f},  // frost blue
    {0.42f, 0.36f, 0.32f, 1.0f},  // ash brown
    {0.38f, 0.55f, 0.50f, 1.0f},  // swamp teal
    {0.75f, 0.45f, 0.38f, 1.0f},  // canyon red
    {0.60f, 0.60f, 0.62f, 1.0f},  // concrete grey
    {0.50f, 0.40f, 0.62f, 1.0f},  // night violet
    {0.80f, 0.74f, 0.55f, 1.0f},  // bone yellow
    {0.30f, 0.30f, 0.34f, 1.0f},  // the horde's charcoal
}};
/// The limbs' flash per world, bright against that world's skin.
inline constexpr std::array<glm::vec4, LevelTuning::kMaxLevels> kLimbFlashByWorld{{
    {1.00f, 0.15f, 0.10f, 1.0f},
    {1.00f, 0.45f, 0.05f, 1.0f},
    {0.20f, 0.55f, 1.00f, 1.0f},
    {1.00f, 0.80f, 0.10f, 1.0f},
    {0.60f, 1.00f, 0.20f, 1.0f},
    {1.00f, 0.10f, 0.45f, 1.0f},
    {0.10f, 1.00f, 0.90f, 1.0f},
    {0.85f, 0.25f, 1.00f, 1.0f},
    {1.00f, 0.30f, 0.30f, 1.0f},
    {1.00f, 1.00f, 1.00f, 1.0f},
}};
/// Splat level of the boss's effects per world.
inline constexpr std::array<int, LevelTuning::kMaxLevels> kZombieLevelByWorld{{0, 1, 1, 2, 2, 2, 3, 3, 3, 3}};

}  // namespace BossTuning

}  // namespace korvex
