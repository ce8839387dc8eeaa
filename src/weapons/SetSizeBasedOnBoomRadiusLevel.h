#pragma once
#include <vector>

#include "cells/ScalarCells.h"
#include "platform/Component.h"
#include "weapons/UpgradeListIndex.h"

namespace korvex {

/// Sizes a rocket explosion to the blast-radius upgrade; the particle spawner calls SetSize each time
/// it takes an explosion from the pool.
class SetSizeBasedOnBoomRadiusLevel : public Component {
public:
    // ---- Authored
    /// Uniform scale per blast-radius level.
    std::vector<float> sizesPerLevel;

    // ---- Cells (read)
    IntScriptableData* boomRadiusLevel = nullptr;

    /// Local scale = (1, 1, 1) times the size of the current level (the last one past the list).
    void SetSize();

private:
    UpgradeListIndex sizeIndex;
};

}  // namespace korvex
