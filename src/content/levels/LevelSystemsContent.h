#pragma once

namespace korvex {

class AdjustFPSForZombies;
class GameCells;
class LevelManager;
class LevelSections;
class LevelSpawner;
class SectionCrowdCensus;
class Transform;
class ZombieManager;
class ZombieTracker;

/// The game scene's level machinery, made by BuildLevelSystems.
struct LevelSystems {
    LevelManager* levelManager = nullptr;
    ZombieManager* zombieManager = nullptr;
    ZombieTracker* zombieTracker = nullptr;
    AdjustFPSForZombies* crowdAnimation = nullptr;
    LevelSections* levelSections = nullptr;
    SectionCrowdCensus* crowdCensus = nullptr;
};

/// Builds, under `parent` (null: the scene root), the level manager (maxLevels 10, one sky per
/// world, every cell bound from `cells`), the zombie manager (crowd tuning, its cells bound), the
/// zombie tracker, the crowd-animation synchroniser, the section registry and the census of the
/// zombies left per section (which the HUD's crowd pointer and section counts read). Build them
/// inside the scene's BuildScope and BEFORE BuildLevelSpawner: the manager zeroes the zombie total
/// that the level's spawners count up, and zombies read the managers as they set themselves up.
///
/// Left for the scene to bind (ActionList / listener components, as the lead's wiring does):
/// - `LevelManager::UnlockedNewWorld` to `destroyedBossEvent` (raised only for the newest world's boss);
/// - `LevelManager::GoToLatestWorld` to the go-to-new-world button, `GoToWorld(i)` to the map's islands;
/// - `LevelManager::SaveCashInBank` to whatever should save the bank (the vehicle saves each stash);
/// - `ZombieManager::UpdateFireDamageValue` to the gun-damage cell's change (the manager follows the
///   saw-quality cell and the `zombieScale` cell itself);
/// - `activateBossEvent` (raised by the progress bar) to the boss's appearance.
LevelSystems BuildLevelSystems(GameCells& cells, Transform* parent = nullptr);

/// Builds the level spawner under `parent`: when it wakes it reads "Current Level" and
/// instantiates that world's template ("Levels/Level 1" to "Levels/Level 10"; a world whose template
/// is not registered plays "Level 1", logged), then raises `levelSpawnEvent`. Build it last among the scene's gameplay objects, inside the scene's
/// BuildScope, so every manager and the vehicle exist when the level's components wake.
LevelSpawner* BuildLevelSpawner(GameCells& cells, Transform* parent = nullptr);

}  // namespace korvex
