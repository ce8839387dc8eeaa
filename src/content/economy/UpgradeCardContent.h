#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "cells/ScalarCells.h"
#include "economy/UpgradeButtonController.h"

namespace korvex {

class GameCells;
class Transform;

/// One upgrade as its card shows it.
struct UpgradeCardSpec {
    const char* name;   // object name: "Saw Quantity", ...
    const char* title;  // what the card says
    IntScriptableData* level;
    std::string saveKey;
    std::vector<int> prices;
    UpgradeType type;
};

inline constexpr glm::vec2 kUpgradeCardSize{470.0f, 210.0f};

/// A card with the upgrade's title, its level, a progress meter, the price on the buy button (green
/// when affordable, dull red when not), a "MAX" marker once nothing is left and a video button.
/// Its UpgradeButtonController has `upgradeEvent` bound to its own TryToPurchaseUpgrade.
UpgradeButtonController* BuildUpgradeCard(Transform& parent, const glm::vec2& position, const UpgradeCardSpec& spec,
                                          GameCells& cells);

}  // namespace korvex
