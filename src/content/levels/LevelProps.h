#pragma once
#include <array>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/render/MeshLibrary.h"

namespace korvex {

/// The prop kinds of every world. Each is one procedural mesh with its origin on the ground at the
/// prop's centre, +Z its front.
enum class PropKind {
    WreckedCar,
    WreckedVan,
    FencePanel,  // 4 m along X; painted by its material
    Barricade,   // 3 m along X
    Pine,
    Oak,    // crown painted by its material
    House,  // walls painted by its material
    Barn,
    Silo,
    HayBale,
    Barrel,  // painted by its material
    Dumpster,
    Canopy,  // roof on four pillars; the roof fades while the vehicle is under it
    FuelPump,
    Building,      // four floors; walls painted by its material
    TallBuilding,  // six floors
    RoadSegment,   // 12 m wide along X, 20 m long along Z, lane marks included
    Intersection,  // 12 x 12 m
    LampPost,
    TrafficCone,
    Rock,  // painted by its material
    Bush,
    // The later worlds' props (ThemedPropMeshes.h)
    Cactus,
    Mesa,
    SnowPine,
    Cabin,
    Shack,
    NeonTower,
    RockSpire,
    Crane,
    Container,
    LavaVent,
    TempleRuin,
    BrokenColumn,
    RuinedTower,
    DeadTree,
    Count
};

/// Friction of every prop's and wall's solid surface. None: the vehicle, pushed along its facing
/// each physics step, keeps the part of its speed along whatever it grazes (friction would take it
/// all at a steep angle). The ground keeps the default friction, so a coasting vehicle still stops.
inline constexpr float kSolidSurfaceFriction = 0.0f;

/// A solid part of a prop in the prop's own frame: the vehicle bumps into it and agents walk
/// around it.
struct PropSolid {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};  // full extents, metres
};

/// A roof the vehicle can drive under, drawn apart from its prop so that it can fade.
struct PropRoof {
    MeshId mesh = kNoMesh;
    glm::vec2 halfFootprint{0.0f};  // metres along the prop's X and Z
    float underside = 0.0f;         // metres above the ground
};

struct PropShape {
    MeshId mesh = kNoMesh;
    /// Empty for props that are only looked at (roads, cones, bushes).
    std::vector<PropSolid> solids;
    /// Only for props with a roof over open ground (the gas-station canopy).
    std::optional<PropRoof> roof;
};

/// Every prop kind's mesh and solids. Building it registers the meshes in the game's mesh library
/// the first time (they outlive engine resets); later builds only look them up.
class PropCatalogue {
public:
    PropCatalogue();
    const PropShape& Shape(PropKind kind) const { return shapes[static_cast<size_t>(kind)]; }

private:
    void AddThemedShapes();

    std::array<PropShape, static_cast<size_t>(PropKind::Count)> shapes;
};

}  // namespace korvex
