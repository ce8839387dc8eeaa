#pragma once

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace korvex {

class GameObject;
class TextLabel;
class UiButton;

/// One island of the world map. Unlocked islands show their picture and name and take a tap that
/// travels to their world; locked ones are hidden. The newest island waits hidden while its unlock is
/// still to be presented (the map pops it in at the end of the presentation).
class LevelMapController : public Component {
public:
    /// Seconds (real time) of the pop that brings an unlocked island into view.
    static constexpr float kPopDuration = 0.45f;

    // Authored
    /// The island's world index, from 0.
    int levelNum = 0;
    /// The island's name label.
    GameObject* levelName = nullptr;
    /// The island picture (its button is what the player taps).
    GameObject* levelIslandImage = nullptr;
    /// The tap on the picture; calls GoToLevel.
    UiButton* islandButton = nullptr;
    /// Optional: a line under the name saying whether the world is cleared or being played.
    TextLabel* stateLabel = nullptr;
    /// Optional: the dotted trail from the previous island, shown and hidden with the island.
    GameObject* trail = nullptr;
    /// The burst played on the island during its unlock.
    GameObject* uiParticles = nullptr;

    // Cells
    IntScriptableData* levelsUnlocked = nullptr;
    /// The newest world was unlocked and not yet presented.
    BoolScriptableData* justUnlockedNewLevel = nullptr;
    /// The world being played; marks its island.
    IntScriptableData* currentLevel = nullptr;

    // Run-time state
    /// The island has popped in; later activations show it at full size without a pop.
    bool alreadyPopped = false;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// The island's button: travels to this world (ignored for the world being played or a locked one).
    void GoToLevel();
    /// Locks or unlocks the island from the cells.
    void SetLevelLocked();
    /// Shows the picture and the name, pops the island in (once) and lets it take taps.
    void SetIslandUnlocked();
    /// Hides the picture and the name.
    void SetIslandLocked();
    /// True once unlocked: the picture is shown.
    bool IsUnlocked() const { return unlocked; }
    /// The state line's text for the cells now: "You are here", "Cleared" or "New!".
    void RefreshState();

private:
    void Pop();

    bool unlocked = false;
};

}  // namespace korvex
