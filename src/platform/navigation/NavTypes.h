#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

namespace korvex {

/// Navigation area types. A triangle of walkable ground carries one; queries take a mask of
/// area bits (bit i = area i), as in `NavAreas::Walkable` = 1 << 0.
namespace NavAreas {
/// The ordinary walkable area (mask 1).
inline constexpr uint8_t kWalkable = 0;
/// Highest area index a triangle may carry (areas map onto 16 polygon flag bits).
inline constexpr uint8_t kMaxArea = 15;
/// Marks a triangle that blocks like solid ground but is never walked on.
inline constexpr uint8_t kNotWalkable = 0xFF;

inline constexpr uint32_t kWalkableMask = 1u << kWalkable;
/// Every area type.
inline constexpr uint32_t kAllAreas = 0xFFFFFFFFu;
}  // namespace NavAreas

/// How a navigation surface is voxelised and which agent it is built for. World units are metres.
struct NavBuildSettings {
    // The agent the surface is made for: ground closer than `agentRadius` to a wall is cut away.
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;     // clearance needed above walkable ground
    float agentMaxClimb = 0.4f;   // highest step an agent walks up
    float agentMaxSlope = 45.0f;  // degrees; steeper ground is not walkable

    // Voxelisation. Smaller cells follow walls more closely but cost more to build.
    float cellSize = 0.25f;   // horizontal, metres
    float cellHeight = 0.1f;  // vertical, metres; walkable ground may read up to this much high
    int tileSizeCells = 48;   // tile edge in cells; a run-time obstacle rebuilds only the tiles it touches
    float maxSimplificationError = 1.3f;  // cells
    /// Threads that voxelise the tiles of a whole build (1: the calling thread alone). The surface
    /// is the same byte for byte whatever the count: tiles are joined in grid order.
    int buildThreads = 8;

    // Run-time obstacles.
    int maxObstacles = 2048;
    int maxTileRebuildsPerUpdate = 8;  // tiles rebuilt per Update for obstacle changes
    int maxTileRestoresPerUpdate = 4;  // suspended tiles put back per Update

    // How far from the mesh a path end or an agent position may be and still be snapped onto it.
    glm::vec3 queryHalfExtents{2.0f, 4.0f, 2.0f};
    int maxSearchNodes = 8192;  // A* node pool of path queries
};

/// An inclusive rectangle of tiles; empty when x0 > x1 or z0 > z1.
struct NavTileRange {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;

    bool Empty() const { return x0 > x1 || z0 > z1; }
    int Count() const { return Empty() ? 0 : (x1 - x0 + 1) * (z1 - z0 + 1); }
    bool Overlaps(const NavTileRange& other) const {
        return !Empty() && !other.Empty() && x0 <= other.x1 && other.x0 <= x1 && z0 <= other.z1 && other.z0 <= z1;
    }
    bool Contains(int tx, int tz) const { return tx >= x0 && tx <= x1 && tz >= z0 && tz <= z1; }
};

/// Whether a path reaches its goal.
enum class NavPathStatus {
    Complete,  // ends at the goal
    Partial,   // the goal is unreachable; ends at the reachable point nearest to it
    Invalid,   // no path: a start or end could not be placed on the mesh
};

/// A path as its corner points, from the start to the (possibly clamped) goal.
struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;

    bool Found() const { return status != NavPathStatus::Invalid; }
    /// Sum of the segment lengths, metres; 0 for fewer than two corners.
    float Length() const;
};

/// Length of a polyline in metres.
float PathLength(const std::vector<glm::vec3>& corners);

}  // namespace korvex
