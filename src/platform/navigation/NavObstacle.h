#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

namespace korvex {

/// A run-time obstacle cut out of a navigation surface (a crate pushed into place, a charging
/// zombie). Only the tiles it touches are rebuilt. The surface widens it by the agent radius.
struct NavObstacle {
    enum class Shape { Box, Cylinder };

    Shape shape = Shape::Box;
    glm::vec3 center{0.0f};       // Box: centre. Cylinder: centre of the base disc.
    glm::vec3 halfExtents{0.5f};  // Box only
    float yawRadians = 0.0f;      // Box only: rotation about +Y
    float radius = 0.5f;          // Cylinder only
    float height = 2.0f;          // Cylinder only

    static NavObstacle Box(const glm::vec3& center, const glm::vec3& halfExtents, float yawRadians = 0.0f) {
        NavObstacle o;
        o.shape = Shape::Box;
        o.center = center;
        o.halfExtents = halfExtents;
        o.yawRadians = yawRadians;
        return o;
    }
    static NavObstacle Cylinder(const glm::vec3& baseCenter, float radius, float height) {
        NavObstacle o;
        o.shape = Shape::Cylinder;
        o.center = baseCenter;
        o.radius = radius;
        o.height = height;
        return o;
    }
};

/// Names an obstacle of one surface; stays valid across rebuilds. 0 is no obstacle.
using NavObstacleId = uint32_t;

}  // namespace korvex
