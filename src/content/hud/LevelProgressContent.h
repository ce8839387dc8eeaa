#pragma once

namespace korvex {

class FillImage;
class GameCells;
class GameObject;
class Percent;
class ProgressBarController;
class TextLabel;
class Transform;
class UpdateKillCount;

/// What BuildLevelProgressHud made.
struct LevelProgressHud {
    GameObject* root = nullptr;
    ProgressBarController* progressBar = nullptr;
    GameObject* bossBadge = nullptr;  // the bar's first child: pops at 80 % and hides
    FillImage* fill = nullptr;
    Percent* percent = nullptr;
    UpdateKillCount* killCount = nullptr;
    TextLabel* killCountText = nullptr;
};

/// Builds the level progress bar (with its skull badge and the kill percentage on it) and the kill
/// counter below it, at the top centre of `hudParent` (a screen canvas or an element of one).
/// Cells are bound here from `cells`: currentLevel, levelsUnlocked, totalAmountOfZombiesInLevel and
/// the bar's activateBossEvent. The scene binds `activateBossEvent` to the boss's appearance.
/// The displays read ZombieManager::instance and LevelManager::instance at the moment of use.
LevelProgressHud BuildLevelProgressHud(Transform* hudParent, GameCells& cells);

}  // namespace korvex
