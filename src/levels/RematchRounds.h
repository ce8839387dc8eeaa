#pragma once

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

/// The end game's bookkeeping in the game scene: once every boss world is cleared, each world is
/// replayed in rounds (RematchRound). When it is created it repairs damaged saved rounds (one log
/// line each); when a rematch boss dies it saves the world's next round and pays the round's reward
/// into the bank.
class RematchRounds : public Component {
public:
    static RematchRounds* instance;

    // Authored
    /// Number of worlds with a boss (LevelManager's maxLevels).
    int maxLevels = 10;
    /// Cash paid for winning a round, times the number of the round won.
    int rewardPerRound = 0;

    // Cells
    IntScriptableData* currentLevel = nullptr;
    IntScriptableData* levelsUnlocked = nullptr;
    IntScriptableData* cashInBank = nullptr;

    // Run-time state
    /// Rounds won since the scene was created.
    int roundsWon = 0;
    /// Cash paid for the last round won, 0 before any.
    int lastReward = 0;

    void Awake() override;
    void OnDestroy() override;
    void RequiredReferences(ReferenceCheck& check) const override;

    /// True once every boss world is cleared.
    bool Open() const;
    /// The round `world` is in now (1 before the end game).
    int RoundOf(int world) const;
    /// The reward for winning round `round`.
    int Reward(int round) const;
    /// The rematch boss of the loaded world died: the round in play is won. Outside a rematch round
    /// (a boss called by the console in an older world, say) nothing changes.
    void RoundWon();
};

}  // namespace korvex
