#pragma once
#include <glm/glm.hpp>

// The later worlds' layout. Metres; level coordinates are world coordinates (the level stands at
// the origin, the hub at the origin with its gate toward +Z). Rows of two sections flank a main
// road running +Z from the hub; the boss plaza closes the road beyond the last row.
namespace korvex::ThemedWorldTuning {

// Extent of the playable ground inside the border, across and before the first row (the hub's
// side); the far end follows the number of rows (see ThemedWorldLayout).
inline constexpr float kMinX = -128.0f;
inline constexpr float kMaxX = 128.0f;
inline constexpr float kMinZ = -44.0f;
/// The ground beyond the border, for the view.
inline constexpr float kOuterMargin = 120.0f;

inline constexpr float kMainRoadStartZ = 20.0f;
inline constexpr float kRoadWidth = 12.0f;

// Sections: centres at x = +-kSectionX, rows kRowStep apart from kFirstRowZ, each kSectionHalf on a
// side, with a cross road in the gap between two rows.
inline constexpr float kSectionX = 66.0f;
inline constexpr float kFirstRowZ = 86.0f;
inline constexpr float kRowStep = 130.0f;
inline constexpr float kSectionHalf = 55.0f;
/// Active box half-sizes of a section: its half-size and a margin beyond the camera's view.
inline constexpr float kSectionActiveHalf = 90.0f;

// Inside a section: four square spawn areas around a cross of open lanes, a ring of props around them.
/// Distance of each area's centre from the section centre along X and Z.
inline constexpr float kAreaOffset = 22.0f;
inline constexpr float kAreaSide = 32.0f;
/// Density factor of each of the four areas: one packed, one thin, two between (mean 1).
inline constexpr float kAreaDensityFactors[] = {1.3f, 0.7f, 1.15f, 0.85f};
/// The prop ring: corner landmarks and small props along the sides, this far from the centre.
inline constexpr float kLandmarkOffset = 47.0f;
inline constexpr float kRingOffset = 46.0f;
/// Small props along each side, measured from the side's middle; the middle stays open (the lane's mouth).
inline constexpr float kRingSlots[] = {-31.0f, -17.0f, 17.0f, 31.0f};
/// Where on its lane each section's survivor stand goes, from the section centre along Z.
inline constexpr float kStandSpotOffsetZ = 30.0f;

// The boss plaza beyond the last row: open ground this far from the last row's far edge, the border
// this far beyond the plaza.
inline constexpr float kBossPlazaGap = 40.0f;
inline constexpr float kBossPlazaToBorder = 40.0f;
inline constexpr float kBossPlazaRadius = 30.0f;

// The view beyond the border.
inline constexpr int kOuterScenery = 70;
/// The water (or lava) beside the level, beyond the east border.
inline constexpr float kWaterWidth = 110.0f;
inline constexpr float kWaterLift = 0.05f;

// Navigation surface: as fine as the first world's.
inline constexpr float kNavCellSize = 0.5f;
inline constexpr float kNavCellHeight = 0.2f;
inline constexpr float kNavAgentRadius = 0.4f;
inline constexpr int kNavTileCells = 64;
inline constexpr int kNavMaxAgents = 1024;

}  // namespace korvex::ThemedWorldTuning
