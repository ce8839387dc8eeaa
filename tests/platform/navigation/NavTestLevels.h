#pragma once
#include <glm/vec3.hpp>

#include "platform/navigation/NavGeometry.h"

namespace korvex::test {

/// A 100 x 100 m flat ground centred on the origin.
inline NavGeometry OpenGround() {
    NavGeometry geometry;
    geometry.AddGround(-50.0f, -50.0f, 50.0f, 50.0f);
    return geometry;
}

/// The wall of `WalledGround`: 3 m high, 1 m thick, 40 m long, across the x axis at x = 0.
inline NavBox CrossWall() {
    NavBox wall;
    wall.center = {0.0f, 1.5f, 0.0f};
    wall.halfExtents = {0.5f, 1.5f, 20.0f};
    return wall;
}

/// Open ground with `CrossWall` between `kWestStart` and `kEastGoal`.
inline NavGeometry WalledGround() {
    NavGeometry geometry = OpenGround();
    geometry.AddBox(CrossWall());
    return geometry;
}

inline constexpr glm::vec3 kWestStart{-10.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kEastGoal{10.0f, 0.0f, 0.0f};

}  // namespace korvex::test
