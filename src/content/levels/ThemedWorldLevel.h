#pragma once
#include <string>

namespace korvex {

class GameObject;
class Transform;

/// Registry path of world `worldIndex`'s level template: "Levels/Level 2" for world 1.
std::string ThemedWorldLevelPath(int worldIndex);

/// Registers the level templates of worlds 1..9 ("Levels/Level 2" .. "Levels/Level 10") with the
/// engine's template registry (again after every Engine::Reset). They need what the first world
/// needs (zombie, hub and fuel templates; the scene's level machinery), and name the fat zombie and
/// the charger templates in their spawn areas (a missing one is logged and skipped when drawn).
///
/// Each level, built from its WorldTheme, holds: the ground tagged "Ground" (with a static slab
/// collider, top at y = 0), themed tracks, the border, the view beyond it and the water beside it,
/// the hub at the origin, two to four rows of two LevelSections (each with its "Character
/// Container", props, four SpawnZombies areas and a "Survivor Stand Spot"), a fuel depot in the
/// first section, "Boss Pos" in the open plaza at the road's far end, the environment components,
/// the world's light, and a NavMeshBakeOnAwake.
void InstallThemedWorldLevels();

/// What world `worldIndex`'s recipe does (1..9; others are clamped into it, with one log line).
GameObject* BuildThemedWorldLevel(int worldIndex, Transform* parent);

}  // namespace korvex
