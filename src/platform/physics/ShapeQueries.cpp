/*
 * Places boxes and spheres in the world and answers geometric questions about them. MakeWorldShape
 * applies frame and scale once; the other two functions work on its result alone.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>

namespace korvex {

WorldShape MakeWorldShape(ColliderShape shape, const glm::vec3& center, const glm::vec3& size, float radius,
                          const Pose& frame, const glm::vec3& scale) {
    WorldShape placed;
    placed.shape = shape;
    placed.rotation = frame.rotation;
    // The centre is scaled before it is rotated, so scale acts along the frame's own axes.
    placed.center = frame.position + frame.rotation * (center * scale);
    glm::vec3 absScale = glm::abs(scale);
    placed.halfExtents = glm::abs(size) * absScale * 0.5f;
    placed.radius = std::abs(radius) * std::max({absScale.x, absScale.y, absScale.z});
    return placed;
}

glm::vec3 ClosestPointOn(const WorldShape& shape, const glm::vec3& position) {
    if (shape.shape == ColliderShape::Sphere) {
        glm::vec3 offset = position - shape.center;
        float distance = glm::length(offset);
        // Also covers a point exactly at the centre, which would otherwise divide by zero.
        if (distance <= shape.radius) return position;
        return shape.center + offset * (shape.radius / distance);
    }
    glm::vec3 local = glm::inverse(shape.rotation) * (position - shape.center);
    glm::vec3 clamped = glm::clamp(local, -shape.halfExtents, shape.halfExtents);
    // Returning the input avoids rounding from the trip through local space.
    if (clamped == local) return position;
    return shape.center + shape.rotation * clamped;
}

Aabb BoundsOf(const WorldShape& shape) {
    glm::vec3 reach(shape.radius);
    if (shape.shape == ColliderShape::Box) {
        glm::mat3 axes = glm::mat3_cast(shape.rotation);
        // Sums each axis's reach: a unit half-extent cube turned 45 degrees about z reaches 1.414
        // in x and y.
        reach = glm::abs(axes[0]) * shape.halfExtents.x + glm::abs(axes[1]) * shape.halfExtents.y +
                glm::abs(axes[2]) * shape.halfExtents.z;
    }
    return {shape.center - reach, shape.center + reach};
}

}  // namespace korvex
