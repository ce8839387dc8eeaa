#pragma once

namespace korvex {

class BossHealthBarController;
class FillImage;
class GameCells;
class GameObject;
class Transform;

/// What BuildBossHealthBar made.
struct BossHealthBarHud {
    GameObject* root = nullptr;  // hidden until the boss is called
    FillImage* fill = nullptr;
    BossHealthBarController* controller = nullptr;
};

/// Builds the boss health bar under `hud`: a red bar with a skull and "BOSS", below the level
/// progress bar. It appears when `activateBossEvent` or `spawnBoss` is raised, follows `bossHealth`
/// (UpdateProgress bound to its changes) and goes away a few seconds after `destroyedBossEvent`.
BossHealthBarHud BuildBossHealthBar(Transform& hud, GameCells& cells);

}  // namespace korvex
