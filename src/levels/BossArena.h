#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/navigation/NavGeometry.h"

namespace korvex {

/// The ring the boss fights in, built when the boss is called: it moves itself to the level's
/// "Boss Pos" and lays its own navigation surface there (its flat floor and its broken pillars, in
/// its own frame) into the level's surface, rebuilding only the tiles it covers. A level without
/// "Boss Pos" or without a navigation surface keeps the arena where it is, with one log line.
class BossArena : public Component {
public:
    // Authored, in the arena's frame (its origin is "Boss Pos")
    float floorRadius = 30.0f;  // metres of clear walkable floor
    int floorSides = 24;        // the floor is a polygon of this many sides, 3 and up
    std::vector<NavBox> pillars;

    void OnEnable() override;
    /// True once the floor is in the level's navigation surface.
    bool Laid() const { return laid; }

private:
    void LayNavigation();

    bool laid = false;
};

}  // namespace korvex
