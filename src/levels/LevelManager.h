#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/render/Material.h"

namespace korvex {

/// Owns the world index: which world is played, how many are unlocked, changing worlds (which
/// reloads the game scene) and unlocking the next one. One per game scene.
class LevelManager : public Component {
public:
    /// The most recently created manager.
    static LevelManager* instance;

    static constexpr int kDefaultMaxLevels = 10;
    /// Seconds after the scene starts before `loadingLevel` clears.
    static constexpr float kLoadingSettleTime = 0.5f;
    /// Seconds of screen transition before the game scene reloads.
    static constexpr float kWorldChangeDelay = 2.0f;

    // Authored
    /// Worlds in the game, each with a boss; a boss is called in only while `levelsUnlocked` is below it.
    int maxLevels = kDefaultMaxLevels;
    /// Sky per world index; worlds past the list wrap around to its start.
    std::vector<MaterialPtr> skyboxPerLevel;
    /// Raised when a world change begins (the screen transition is bound to it).
    ScriptableEvent* transitionUI = nullptr;
    /// Build index the world change reloads when no scene is active.
    int gameSceneIndex = 1;

    // Cells
    /// Zeroed when the manager is created; the zombie spawners count it up.
    IntScriptableData* totalAmountOfZombiesInLevel = nullptr;
    /// Index of the newest unlocked world (0: only the first; `maxLevels`: every world cleared). Read
    /// from the save clamped to 0..`maxLevels` (a correction is logged).
    IntScriptableData* levelsUnlocked = nullptr;
    /// Index of the world being played.
    IntScriptableData* currentLevel = nullptr;
    /// True from a world change until 0.5 s after the reloaded scene started.
    BoolScriptableData* loadingLevel = nullptr;
    /// True from an unlock until the world map presented it or `GoToLatestWorld` ran.
    BoolScriptableData* levelJustUnlocked = nullptr;
    IntScriptableData* cashInBank = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Changes to world `worldNo` (0-based); ignored during a change, for the world being played and
    /// for a locked world (past `levelsUnlocked`, or past the last world; logged).
    void GoToWorld(int worldNo);
    /// Changes to the newest unlocked world, even when it is already being played. With every world
    /// cleared (`levelsUnlocked` == `maxLevels`) that is the last world.
    void GoToLatestWorld();
    /// Records that the next world is unlocked; the player stays in this one. `levelsUnlocked` stops at
    /// `maxLevels` (every world cleared); a further call is logged and changes nothing.
    void UnlockedNewWorld();
    /// Writes the banked cash to the store.
    void SaveCashInBank();

    /// The world index the cells hold now (0 without a `currentLevel` cell).
    int CurrentLevelIndex() const;
    /// The newest world that can be entered: `levelsUnlocked`, kept inside 0..`maxLevels` - 1.
    int LatestPlayableWorld() const;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    Sequence BeginLevel();
    Sequence WaitAndLoadLevel();
    void ApplySky();
    void ChangeWorld(int worldNo);
};

}  // namespace korvex
