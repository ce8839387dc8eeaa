#pragma once
#include <string>

namespace korvex {

class GameObject;
class Transform;

/// Registry path of the first world's level template: "Levels/Level 1".
std::string FirstWorldLevelPath();

/// Registers the first world's level template with the engine's template registry (again after
/// every Engine::Reset); its prop meshes are registered the first time it is built. It needs the
/// zombie templates (RegisterZombieTemplates), the hub template and the fuel can template
/// registered too, and is meant to be instantiated by the game scene's LevelSpawner, after the
/// scene's LevelManager, ZombieManager, ZombieTracker and AdjustFPSForZombies are created.
///
/// The level, at the origin, holds: the ground (with a static collider, top at y = 0), roads, the
/// border fence, scenery, the hub at the origin with its gate toward +Z, four LevelSections each
/// with a "Character Container", props and SpawnZombies areas (about 1,300 zombies in all), a
/// fuel depot at the gas station, "Boss Pos", and a NavMeshBakeOnAwake that builds the navigation
/// surface from the ground and every solid prop when the level wakes. Nothing needs binding: its
/// components take their cells from GameCells.
void InstallFirstWorldLevel();

/// What the template's recipe does: builds the level under `parent` and returns its root.
GameObject* BuildFirstWorldLevel(Transform* parent);

}  // namespace korvex
