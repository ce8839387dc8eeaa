#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "platform/Sequence.h"

namespace korvex {

class LevelMapController;
class MinMaxScrollView;
class UiRect;
class UiScrollView;

/// The world map: a vertical column of islands, one per world. Opened with a world just unlocked, it
/// presents the new island: scrolls to it, plays its burst for 3 s and pops it in (3.6 s in all, in
/// real time so it plays over the paused game). Opened otherwise, it shows the island being played.
class LevelsInMap : public Component {
public:
    /// Real seconds of each step of the presentation, and of the scroll to the island.
    static constexpr float kHoldScrollDelay = 0.1f;
    static constexpr float kSnapDuration = 0.5f;
    static constexpr float kParticlesDuration = 3.0f;

    // Authored
    /// The islands, indexed by world.
    std::vector<LevelMapController*> levelsInMap;
    UiScrollView* scrollRect = nullptr;
    /// The scrolled content holding the islands.
    UiRect* contentPanel = nullptr;
    MinMaxScrollView* minMaxScrollView = nullptr;
    /// Reference pixels added to the content's position when it scrolls an island to the view's middle.
    float offsetForIslandScrollUpAnimation = 0.0f;

    // Cells
    BoolScriptableData* levelJustUnlocked = nullptr;
    IntScriptableData* levelsUnlocked = nullptr;
    /// The world being played: its island is brought into view when the map opens.
    IntScriptableData* currentLevel = nullptr;

    // Run-time state
    /// True while the unlock presentation runs.
    bool presenting = false;

    void OnEnable() override;
    void OnDisable() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// Starts the presentation when a world was just unlocked, else shows the island being played.
    void CheckAnimationForUnlockLevel();
    /// Scrolls the content over kSnapDuration so that `target` sits at the view's middle, shifted by
    /// the offset.
    void SnapTo(const UiRect& target);
    Sequence PlayLevelUnlockAnimation();

    /// The island of world `world`, or nullptr when the list has none (every world cleared).
    LevelMapController* Island(int world) const;

private:
    /// The content's anchored y that puts `target` at the view's middle, shifted by the offset.
    float ContentYFor(const UiRect& target) const;
    void ShowIslandAtOnce(int world);
    void SetScrolling(bool on);
};

}  // namespace korvex
