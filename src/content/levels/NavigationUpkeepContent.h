#pragma once

namespace korvex {

class GameCells;
class GameObject;
class RebakeNavMeshes;
class Transform;
class VehicleRoutes;
struct NavBuildSettings;
struct NavGeometry;

/// Navigation upkeep as the level authors it. Metres.
namespace NavigationUpkeepTuning {
/// A section's own surface: its floor, centred on the section.
inline constexpr float kSectionSurfaceSize = 110.0f;
/// The surface baked around the vehicle: wider than a charger's reach and a crowd's attack reach.
inline constexpr float kRebakeSurfaceSize = 64.0f;
/// Sections whose centre is nearer than this to the vehicle give way to the rebake: the section the
/// vehicle stands in, wherever in it, and a neighbour it is close to.
inline constexpr float kDistanceToPlayerToRebuild = 80.0f;
}  // namespace NavigationUpkeepTuning

/// Gives a level section its own navigation surface: a "Navigation Surface" child of `section`
/// covering its floor, baked with the level. Its zombies are the section's "Character Container".
void AddSectionNavSurface(Transform& section);

/// Builds the scene's rebake under `parent` (null: the scene root): a RebakeNavMeshes on its own
/// surface (empty until baked), rebaked around the vehicle on each `navigationRebakeHeld` (a
/// charger's attack starting; the boss fight may raise it too) and cleared when as many
/// `navigationRebakeReleased` have come as holds, so overlapping users do not cut each other short.
RebakeNavMeshes* BuildNavigationUpkeep(GameCells& cells, Transform* parent = nullptr);

/// Puts the level's drivable ground on its root: `geometry` built as the zombies' surface is
/// (`zombieSettings`' voxels), for an agent of the vehicle's route radius, with the solid boxes
/// under `hub` (its fence, bank and gate posts) cut out too, so routes leave the hub by its gate.
VehicleRoutes* AddVehicleRoutes(GameObject& levelRoot, const NavGeometry& geometry,
                                const NavBuildSettings& zombieSettings, const GameObject* hub);

}  // namespace korvex
