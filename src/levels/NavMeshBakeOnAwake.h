#pragma once
#include "platform/Component.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavTypes.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

/// Builds the level's navigation surface when it is created: the ground, with the level's solid
/// props cut out so that agents route around them.
class NavMeshBakeOnAwake : public Component {
public:
    // Authored
    /// Walkable ground and solid boxes of the level, world space.
    NavGeometry geometry;
    NavBuildSettings settings;
    /// Crowd slots: the most agents the level wakes at once.
    int maxAgents = NavigationService::kDefaultMaxAgents;

    void Awake() override;
};

}  // namespace korvex
