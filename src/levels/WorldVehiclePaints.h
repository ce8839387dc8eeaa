#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"

namespace korvex {

/// Repaints the vehicle's speed-level body materials with this world's paints when the level
/// starts, so that the vehicle reads against the world's ground, roads and wrecks (a violet car
/// would vanish into a violet night). The materials are the scene's own and go with it.
class WorldVehiclePaints : public Component {
public:
    // Authored
    /// Body colour per speed level, in the order of the vehicle controller's `matsForSpeedChange`.
    std::vector<glm::vec4> paints;

    void Start() override;
};

}  // namespace korvex
