#pragma once
#include <string>

#include "cells/ScalarCells.h"
#include "platform/Component.h"

namespace korvex {

class TextLabel;

/// Shows the level's kills and its zombie total separated by a slash ("12/240").
class UpdateKillCount : public Component {
public:
    static UpdateKillCount* instance;

    // Authored
    TextLabel* killCountText = nullptr;

    // Cells
    /// The zombies the level's spawners counted in.
    IntScriptableData* totalZombiesInLevel = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Called by the zombie registry at every change of its kill count.
    void UpdateText();

    /// "kills/total", nothing else.
    static std::string KillCountText(int kills, int total);
    void RequiredReferences(ReferenceCheck& check) const override;
};

}  // namespace korvex
