#pragma once
#include <glm/glm.hpp>

// The first world's authored values. Metres, seconds; level coordinates are world coordinates (the
// level is instantiated at the origin). +Z runs from the hub's gate up the main road.
namespace korvex::LevelTuning {

/// The first world's template, under "Levels/".
inline constexpr const char* kFirstWorldName = "Level 1";

/// Worlds that have a boss.
inline constexpr int kMaxLevels = 10;

// Extent of the playable ground, inside the border fence.
inline constexpr float kMinX = -128.0f;
inline constexpr float kMaxX = 128.0f;
inline constexpr float kMinZ = -44.0f;
inline constexpr float kMaxZ = 284.0f;
/// The green beyond the fence, for the view.
inline constexpr float kOuterMargin = 120.0f;

// Roads: the main road north from the hub's gate and the cross road between the two rows of
// sections. Widths come from the road mesh (12 m).
inline constexpr float kRoadHalfWidth = 6.0f;
inline constexpr float kMainRoadStartZ = 20.0f;
inline constexpr float kMainRoadEndZ = 280.0f;
inline constexpr float kCrossRoadZ = 150.0f;
inline constexpr float kSegmentLength = 20.0f;

/// Half-sizes of each section's active box: the section's own half-size (55 m) and a margin
/// beyond the camera's view, so zombies are awake before they come on screen.
inline constexpr float kSectionActiveHalfX = 90.0f;
inline constexpr float kSectionActiveHalfZ = 90.0f;

// Section centres.
inline constexpr glm::vec3 kFarmCenter{-66.0f, 0.0f, 86.0f};
inline constexpr glm::vec3 kSuburbCenter{66.0f, 0.0f, 86.0f};
inline constexpr glm::vec3 kGasStationCenter{-66.0f, 0.0f, 216.0f};
inline constexpr glm::vec3 kDowntownCenter{66.0f, 0.0f, 216.0f};

/// The lake beyond the east fence: floor centre (x, z) and size.
inline constexpr glm::vec2 kLakeCenter{kMaxX + 59.0f, (kMinZ + kMaxZ) * 0.5f};
inline constexpr glm::vec2 kLakeSize{110.0f, kMaxZ - kMinZ + 2.0f * kOuterMargin};

/// Where the boss comes in: the cross road east of the crossing, the widest open ground beyond the
/// hub (no solid within 34 m).
inline constexpr glm::vec3 kBossPosition{20.0f, 0.0f, 146.0f};

/// Where the survivor stands go: one beside the road in each section, numbered in this order.
inline constexpr glm::vec3 kSurvivorStandSpots[] = {
    {-70.0f, 0.0f, 142.0f},  // the farm, past the orchard
    {18.0f, 0.0f, 114.0f},   // the end of Maple Street
    {-13.0f, 0.0f, 244.0f},  // past the gas station
    {15.0f, 0.0f, 186.0f},   // the corner of downtown
};

/// Props the vehicle smashes through on the roads and tracks: kind 0 crate, 1 fence panel, 2 sign.
struct SmashableLayout {
    int kind;
    glm::vec3 position;
    float yawDegrees;
};
inline constexpr SmashableLayout kSmashables[] = {
    {0, {3.0f, 0.0f, 40.0f}, 10.0f},    {0, {-2.5f, 0.0f, 43.0f}, -20.0f}, {0, {1.5f, 0.0f, 128.0f}, 35.0f},
    {0, {-38.0f, 0.0f, 85.0f}, 0.0f},   {0, {58.0f, 0.0f, 87.0f}, 15.0f},  {0, {-40.0f, 0.0f, 207.0f}, 40.0f},
    {1, {-24.0f, 0.0f, 86.0f}, 90.0f},  {1, {104.0f, 0.0f, 86.0f}, 90.0f}, {1, {100.0f, 0.0f, 216.0f}, 90.0f},
    {2, {7.5f, 0.0f, 60.0f}, 0.0f},     {2, {-7.5f, 0.0f, 172.0f}, 180.0f}, {2, {30.0f, 0.0f, 143.0f}, 0.0f},
};

/// A spawn area: centre and floor size (x, z) in level coordinates, density in zombies per square
/// metre, and the zombie level of its regular template.
struct SpawnAreaLayout {
    glm::vec3 center;
    glm::vec2 size;
    float density;
    int zombieLevel;
};

// Spawn areas of each section: sparse at the first fields, packed downtown. About 520 zombies in
// all, most near the hub, so a first game fills its first stacks quickly and calls the first boss
// some eight minutes in.
inline constexpr SpawnAreaLayout kFarmAreas[] = {
    {{-52.0f, 0.0f, 72.0f}, {30.0f, 26.0f}, 0.102f, 0},
    {{-96.0f, 0.0f, 112.0f}, {22.0f, 22.0f}, 0.072f, 0},
    {{-40.0f, 0.0f, 124.0f}, {30.0f, 12.0f}, 0.06f, 0},
};
inline constexpr SpawnAreaLayout kSuburbAreas[] = {
    {{60.0f, 0.0f, 86.0f}, {44.0f, 16.0f}, 0.15f, 0},
    {{96.0f, 0.0f, 56.0f}, {24.0f, 20.0f}, 0.12f, 0},
    {{40.0f, 0.0f, 122.0f}, {26.0f, 14.0f}, 0.09f, 1},
};
inline constexpr SpawnAreaLayout kGasStationAreas[] = {
    {{-56.0f, 0.0f, 198.0f}, {30.0f, 22.0f}, 0.07f, 0},
    {{-98.0f, 0.0f, 240.0f}, {24.0f, 26.0f}, 0.037f, 1},
    {{-36.0f, 0.0f, 256.0f}, {28.0f, 14.0f}, 0.03f, 0},
};
inline constexpr SpawnAreaLayout kDowntownAreas[] = {
    {{66.0f, 0.0f, 216.0f}, {30.0f, 30.0f}, 0.06f, 0},
    {{106.0f, 0.0f, 200.0f}, {12.0f, 36.0f}, 0.075f, 1},
    {{40.0f, 0.0f, 262.0f}, {34.0f, 12.0f}, 0.05f, 1},
};

// Navigation surface: cells fine enough for a 0.35 m zombie between props, coarse enough to build
// the whole world in well under the load budget.
inline constexpr float kNavCellSize = 0.5f;
inline constexpr float kNavCellHeight = 0.2f;
inline constexpr float kNavAgentRadius = 0.4f;
inline constexpr int kNavTileCells = 64;
/// Crowd slots: every zombie that can wake near the vehicle at once, with room to spare.
inline constexpr int kNavMaxAgents = 1024;

}  // namespace korvex::LevelTuning
