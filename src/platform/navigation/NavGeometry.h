#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/navigation/NavTypes.h"

namespace korvex {

/// A solid box of level geometry (a wall, a crate): agents walk around it, never on it.
struct NavBox {
    glm::vec3 center{0.0f};
    glm::vec3 halfExtents{0.5f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // identity: axis-aligned
};

/// One triangle of walkable ground: indices into `NavGeometry::vertices`.
struct NavTriangle {
    uint32_t a = 0, b = 0, c = 0;
    uint8_t area = NavAreas::kWalkable;  // 0..NavAreas::kMaxArea, or NavAreas::kNotWalkable
};

/// What a navigation surface is built from: a soup of ground triangles with their area types, and
/// solid boxes standing on it. +Y is up; metres.
struct NavGeometry {
    std::vector<glm::vec3> vertices;
    std::vector<NavTriangle> triangles;  // either winding; slope is judged on the unsigned normal
    std::vector<NavBox> boxes;

    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     uint8_t area = NavAreas::kWalkable);
    /// A flat rectangle at height `y` spanning [minX, maxX] x [minZ, maxZ].
    void AddGround(float minX, float minZ, float maxX, float maxZ, float y = 0.0f,
                   uint8_t area = NavAreas::kWalkable);
    void AddBox(const NavBox& box) { boxes.push_back(box); }

    bool Empty() const { return triangles.empty(); }
    /// World bounds of triangles and boxes; false when there is nothing.
    bool Bounds(glm::vec3& outMin, glm::vec3& outMax) const;
    void Clear();
};

/// The eight corners of a box, world space: bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
void NavBoxCorners(const NavBox& box, glm::vec3 (&corners)[8]);

}  // namespace korvex
