#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsTypes.h"

namespace korvex {

/// A box or sphere placed in the world, with its scale already applied.
struct WorldShape {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f};                      // world
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // box orientation
    glm::vec3 halfExtents{0.5f};                 // box, metres
    float radius = 0.5f;                         // sphere, metres
};

/// Places a collider's shape: `frame` is the world pose of the collider's frame, `scale` its scale.
/// Box extents scale per axis; a sphere takes the largest scale component, as Unity does.
WorldShape MakeWorldShape(ColliderShape shape, const glm::vec3& center, const glm::vec3& size, float radius,
                          const Pose& frame, const glm::vec3& scale);

/// The point of the shape (surface or inside) nearest to `position`; `position` itself when inside.
glm::vec3 ClosestPointOn(const WorldShape& shape, const glm::vec3& position);

/// The world-aligned box around the shape.
Aabb BoundsOf(const WorldShape& shape);

}  // namespace korvex
