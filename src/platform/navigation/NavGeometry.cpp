/*
 * Collects ground triangles and solid boxes as navigation input and measures their extent.
 * Triangles refer to `vertices` by index, so the two arrays grow and are cleared together.
 */
#include "platform/navigation/NavGeometry.h"

#include <glm/common.hpp>

namespace korvex {

void NavGeometry::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, uint8_t area) {
    // Taken before the pushes: with 6 vertices stored, the new triangle is 6, 7, 8.
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    triangles.push_back(NavTriangle{first, first + 1, first + 2, area});
}

void NavGeometry::AddGround(float minX, float minZ, float maxX, float maxZ, float y, uint8_t area) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back({minX, y, minZ});
    vertices.push_back({minX, y, maxZ});
    vertices.push_back({maxX, y, maxZ});
    vertices.push_back({maxX, y, minZ});
    // The halves share the diagonal from the first to the third corner, and both normals point to
    // +Y when each min is below its max.
    triangles.push_back(NavTriangle{first, first + 1, first + 2, area});
    triangles.push_back(NavTriangle{first, first + 2, first + 3, area});
}

// Walks the triangles, not `vertices`, so an unreferenced vertex does not count. With no triangles
// and no boxes the outputs stay unwritten.
bool NavGeometry::Bounds(glm::vec3& outMin, glm::vec3& outMax) const {
    bool any = false;
    auto include = [&](const glm::vec3& p) {
        if (!any) {
            outMin = outMax = p;
            any = true;
        } else {
            outMin = glm::min(outMin, p);
            outMax = glm::max(outMax, p);
        }
    };
    for (const NavTriangle& t : triangles) {
        include(vertices[t.a]);
        include(vertices[t.b]);
        include(vertices[t.c]);
    }
    for (const NavBox& box : boxes) {
        glm::vec3 corners[8];
        NavBoxCorners(box, corners);
        for (const glm::vec3& c : corners) include(c);
    }
    return any;
}

void NavGeometry::Clear() {
    vertices.clear();
    triangles.clear();
    boxes.clear();
}

void NavBoxCorners(const NavBox& box, glm::vec3 (&corners)[8]) {
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local{(i & 1) ? box.halfExtents.x : -box.halfExtents.x,
                              (i & 2) ? box.halfExtents.y : -box.halfExtents.y,
                              (i & 4) ? box.halfExtents.z : -box.halfExtents.z};
        // Rotated before the centre is added, so the box turns about its own centre. With no
        // rotation, index 5 (binary 101) is +x, -y, +z.
        corners[i] = box.center + box.rotation * local;
    }
}

}  // namespace korvex
