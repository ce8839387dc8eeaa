#pragma once
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "cells/ScriptableEvent.h"
#include "platform/Component.h"

namespace korvex {

class GameObject;

/// Instantiates the current world's level template from "Levels/" when the game scene is created.
class LevelSpawner : public Component {
public:
    static constexpr const char* kLevelFolder = "Levels/";

    // Authored
    /// Level template names under "Levels/", one per world index. A stored world past the list (or
    /// negative) plays the template it wraps to, logged, and keeps its number in `currentLevel`; a
    /// template that cannot be loaded falls back to the first.
    std::vector<std::string> levels;
    /// Raised once the level is in the scene.
    ScriptableEvent* levelSpawnEvent = nullptr;

    // Cells
    IntScriptableData* currentLevel = nullptr;

    // Run-time state
    /// The instantiated level's root, or nullptr when none could be loaded.
    GameObject* spawnedLevel = nullptr;

    void Awake() override;
    void RequiredReferences(ReferenceCheck& check) const override;

private:
    /// Reads "Current Level" (0 when absent), as stored: `currentLevel` and the start reports name it.
    int ReadCurrentLevel() const;
    /// The template of `world`: a world of the list as it is; a negative one or one past the list is
    /// bad input and wraps into it (logged once).
    int TemplateIndex(int world) const;
    GameObject* InstantiateLevel(int templateIndex);
};

}  // namespace korvex
