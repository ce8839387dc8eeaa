#pragma once
#include <glm/glm.hpp>

// The survivors' and stands' authored values. Metres, seconds.
namespace korvex::SurvivorTuning {

/// Template folder of the survivors: "Survivors/Survivor 0" ..
inline constexpr const char* kTemplateFolder = "Survivors/";
/// Different people: shirt, trousers and hair per look (linear RGB), a cap on some.
struct SurvivorLookSpec {
    glm::vec3 shirt;
    glm::vec3 pants;
    glm::vec3 hair;
    bool cap;
};
inline constexpr SurvivorLookSpec kLooks[] = {
    {{0.95f, 0.85f, 0.20f}, {0.20f, 0.30f, 0.55f}, {0.25f, 0.15f, 0.08f}, false},
    {{0.90f, 0.30f, 0.55f}, {0.15f, 0.15f, 0.18f}, {0.85f, 0.65f, 0.25f}, false},
    {{0.25f, 0.75f, 0.85f}, {0.55f, 0.42f, 0.28f}, {0.10f, 0.08f, 0.06f}, true},
    {{0.98f, 0.98f, 0.95f}, {0.35f, 0.55f, 0.30f}, {0.55f, 0.20f, 0.10f}, false},
    {{0.60f, 0.35f, 0.85f}, {0.25f, 0.25f, 0.30f}, {0.90f, 0.90f, 0.85f}, true},
    {{1.00f, 0.50f, 0.15f}, {0.10f, 0.20f, 0.40f}, {0.20f, 0.12f, 0.05f}, false},
};
inline constexpr glm::vec4 kSkin{0.96f, 0.76f, 0.60f, 1.0f};
inline constexpr float kSize = 0.95f;
inline constexpr float kWaveClipSeconds = 0.8f;
inline constexpr float kWalkClipSeconds = 1.0f;
inline constexpr float kWalkSpeed = 1.6f;        // metres per second of the wandering agent
inline constexpr float kRideSmoothSpeed = 10.0f;  // share of the way to "Survivor Pos" per second

// The fall: a kinematic body until left behind, then thrown off the platform's back.
inline constexpr float kBodyMass = 60.0f;                // kilograms
inline constexpr glm::vec3 kThrow{0.0f, 180.0f, -240.0f};  // newton seconds: up and backwards
inline constexpr float kMaxFallSpeed = 12.0f;
inline constexpr glm::vec3 kBodyBox{0.6f, 1.7f, 0.4f};

// The stand: a platform with a ladder, its volume, its close-up camera.
inline constexpr float kPlatformHeight = 1.8f;
inline constexpr glm::vec3 kPlatformSize{3.2f, kPlatformHeight, 3.2f};
inline constexpr glm::vec3 kVolumeSize{7.0f, 3.0f, 7.0f};
inline constexpr glm::vec3 kCloseUpOffset{0.0f, 4.5f, -10.0f};  // from the stand, in its frame
inline constexpr int kCloseUpPriority = 15;  // over the gameplay camera, under the intro shot

// The hub: survivors are placed in the open middle of the plaza, clear of the buildings.
inline constexpr glm::vec3 kHubAreaCenter{0.0f, 0.0f, 2.0f};
inline constexpr glm::vec3 kHubAreaSize{14.0f, 2.0f, 14.0f};
/// Riders hop off entering this volume around the hub's middle: inside the fence, past the gate.
inline constexpr glm::vec3 kDropOffAreaSize{32.0f, 4.0f, 32.0f};

}  // namespace korvex::SurvivorTuning
