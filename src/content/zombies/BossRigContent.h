#pragma once

namespace korvex {

class GameCells;
class GameObject;
class Transform;

/// What BuildBossRig made: the boss and its arena wait switched off until the boss is called.
struct BossRig {
    GameObject* boss = nullptr;
    GameObject* arena = nullptr;
};

/// Builds, under `parent`, the world's boss (template "Zombies/Boss", switched off) and its arena
/// (switched off), and the listeners that call them in: `activateBossEvent` (the full progress bar)
/// and `spawnBoss` (the console) switch both on; after the intro the boss's
/// StartChasingPlayerAfterIntro runs. (The world map answers `destroyedBossEvent`.)
/// Build it inside the scene's BuildScope, before the level spawner.
BossRig BuildBossRig(GameCells& cells, Transform* parent = nullptr);

}  // namespace korvex
