// The primitive shapes of MeshBuilder. Every closed shape here is convex or star-shaped around its
// part origin, so a face is oriented by checking its normal against the direction from the origin.
#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace korvex {

namespace {

// Hub of a saw blade, relative to the blade: steel, not tinted by the blade's material.
constexpr float kSawHubRadius = 0.22f;
// At 1.8 times the blade's thickness the hub stands out 0.4 of that thickness on either side: a
// 0.06 blade gets a 0.108 hub, 0.024 proud of each face.
constexpr float kSawHubThickness = 1.8f;
constexpr glm::vec4 kSawHubColor{0.35f, 0.36f, 0.40f, 0.0f};
// Where a tooth's tip sits within its angular step (the rest is the steep back of the tooth).
constexpr float kSawTipFraction = 0.78f;

// One flat face, wound so its normal points along `outward`.
void Face(MeshBuilder& builder, const MeshPart& part, const glm::vec3& outward, const glm::vec3& a,
          const glm::vec3& b, const glm::vec3& c) {
    // The cross product is the normal the given order would have; when it points against
    // `outward`, swapping b and c reverses it.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        builder.Triangle(a, c, b, part);
    } else {
        builder.Triangle(a, b, c, part);
    }
}

// The corners must run around the quad, in either direction, since it is split along a-c. If a and
// b coincide, or c and d, one half is degenerate and the other still covers the face.
void Face(MeshBuilder& builder, const MeshPart& part, const glm::vec3& outward, const glm::vec3& a,
          const glm::vec3& b, const glm::vec3& c, const glm::vec3& d) {
    Face(builder, part, outward, a, b, c);
    Face(builder, part, outward, a, c, d);
}

// A face of a shape that is convex or star-shaped around the origin.
void OutwardQuad(MeshBuilder& builder, const MeshPart& part, const glm::vec3& a, const glm::vec3& b,
                 const glm::vec3& c, const glm::vec3& d) {
    Face(builder, part, (a + b + c + d) * 0.25f, a, b, c, d);
}

struct ProfilePoint {
    float radius;
    float y;
};

// Surface of revolution about Y through the profile (top to bottom); radius-0 points close the ends.
void Lathe(MeshBuilder& builder, const std::vector<ProfilePoint>& profile, int sides, const MeshPart& part) {
    const float step = glm::two_pi<float>() / static_cast<float>(sides);
    // Side 0 lies on +Z and the angle grows towards +X; `side` may equal `sides`, which comes
    // round to side 0 again.
    auto at = [&](const ProfilePoint& p, int side) {
        const float angle = step * static_cast<float>(side);
        return glm::vec3(std::sin(angle) * p.radius, p.y, std::cos(angle) * p.radius);
    };
    // Each pair of neighbouring points makes one band of quads. A point of radius 0 puts two
    // corners in one place, so each quad there leaves one triangle: a 12-sided cylinder gets 12
    // per cap and 24 for the wall.
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        for (int side = 0; side < sides; ++side) {
            OutwardQuad(builder, part, at(profile[k], side), at(profile[k], side + 1),
                        at(profile[k + 1], side + 1), at(profile[k + 1], side));
        }
    }
}

// Grid coordinates along one axis of a rounded box: flat middle, then `segments` facets over the
// 45 degrees of the round that belong to each face.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    // The tangent spacing turns into equal angles once RoundedBox projects the points onto the
    // round. With half 0.5, radius 0.15 and 2 segments the values are about -0.5, -0.412, -0.35,
    // 0.35, 0.412 and 0.5.
    std::vector<float> values;
    const float inner = half - radius;
    for (int k = segments; k >= 0; --k) {
        values.push_back(-inner -
                         radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / segments));
    }
    for (int k = 0; k <= segments; ++k) {
        values.push_back(inner +
                         radius * std::tan(glm::quarter_pi<float>() * static_cast<float>(k) / segments));
    }
    return values;
}

}  // namespace

MeshBuilder& MeshBuilder::Box(const glm::vec3& size, const MeshPart& part) {
    const glm::vec3 h = size * 0.5f;
    // Bits 0, 1 and 2 of the index choose the positive side on X, Y and Z: corner 5 is (+x, -y,
    // +z).
    auto corner = [&](int i) {
        return glm::vec3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    };
    // Corner indices of the six faces, around each face.
    constexpr int kFaces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                  {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& face : kFaces) {
        OutwardQuad(*this, part, corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3]));
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments,
                                     const MeshPart& part) {
    const glm::vec3 h = size * 0.5f;
    radius = std::clamp(radius, 0.0f, std::min({h.x, h.y, h.z}));
    // With radius 0 the inner box would reach the surface, and `project` would normalise a zero
    // vector.
    if (radius <= 0.0f) return Box(size, part);
    segments = std::clamp(segments, 1, 8);
    const std::vector<float> axes[3] = {RoundedAxis(h.x, radius, segments),
                                        RoundedAxis(h.y, radius, segments),
                                        RoundedAxis(h.z, radius, segments)};
    const glm::vec3 inner = h - glm::vec3(radius);
    // Moves a point of the sharp box onto the rounded one, `radius` away from the nearest point of
    // the inner box. The flat middle of a face stays put; on a unit box with radius 0.15 a corner
    // at 0.5 comes in to about 0.437 on each axis.
    auto project = [&](const glm::vec3& p) {
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        return core + glm::normalize(p - core) * radius;
    };
    // A face is a grid of (2 * segments + 1) squared quads, 25 for 2 segments. Neighbouring faces
    // use the same values along their common edge, so their points meet there.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float sign : {-1.0f, 1.0f}) {
            for (size_t i = 0; i + 1 < axes[u].size(); ++i) {
                for (size_t j = 0; j + 1 < axes[v].size(); ++j) {
                    auto point = [&](size_t a, size_t b) {
                        glm::vec3 p;
                        p[axis] = sign * h[axis];
                        p[u] = axes[u][a];
                        p[v] = axes[v][b];
                        return project(p);
                    };
                    OutwardQuad(*this, part, point(i, j), point(i + 1, j), point(i + 1, j + 1),
                                point(i, j + 1));
                }
            }
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides, const MeshPart& part) {
    const float half = height * 0.5f;
    Lathe(*this, {{0.0f, half}, {radius, half}, {radius, -half}, {0.0f, -half}}, std::clamp(sides, 3, 64),
          part);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments, int rings, const MeshPart& part) {
    rings = std::clamp(rings, 2, 32);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        const float angle = glm::pi<float>() * static_cast<float>(k) / static_cast<float>(rings);
        // In floats sin(pi) is not quite 0, so the pole radius is set outright; the quads at the
        // pole then collapse to single triangles.
        profile.push_back({k == 0 || k == rings ? 0.0f : std::sin(angle) * radius, std::cos(angle) * radius});
    }
    Lathe(*this, profile, std::clamp(segments, 3, 64), part);
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(float radius, float height, int sides, int capRings, const MeshPart& part) {
    capRings = std::clamp(capRings, 1, 16);
    // Half the length of the straight wall: radius 0.5 and height 2 give 0.5. A height under 2 *
    // radius gives 0, which leaves a sphere of the full radius.
    const float straight = std::max(height * 0.5f - radius, 0.0f);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= capRings; ++k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(capRings);
        profile.push_back({k == 0 ? 0.0f : std::sin(angle) * radius, straight + std::cos(angle) * radius});
    }
    // The lower cap runs from equator to pole to keep the profile top to bottom. Both caps have an
    // equator point, and the band between those two is the straight wall.
    for (int k = capRings; k >= 0; --k) {
        const float angle = glm::half_pi<float>() * static_cast<float>(k) / static_cast<float>(capRings);
        profile.push_back({k == 0 ? 0.0f : std::sin(angle) * radius, -straight - std::cos(angle) * radius});
    }
    Lathe(*this, profile, std::clamp(sides, 3, 64), part);
    return *this;
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, const MeshPart& part) {
    const float half = height * 0.5f;
    Lathe(*this, {{0.0f, half}, {radius, -half}, {0.0f, -half}}, std::clamp(sides, 3, 64), part);
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const glm::vec2& size, const MeshPart& part) {
    const glm::vec2 h = size * 0.5f;
    // The facing is given outright because the mean of these corners is the origin itself, which
    // would give OutwardQuad no direction to go by.
    Face(*this, part, glm::vec3(0, 1, 0), glm::vec3(-h.x, 0, -h.y), glm::vec3(-h.x, 0, h.y),
         glm::vec3(h.x, 0, h.y), glm::vec3(h.x, 0, -h.y));
    return *this;
}

MeshBuilder& MeshBuilder::SawBlade(float radius, float thickness, int teeth, float toothDepth,
                                   const MeshPart& part) {
    teeth = std::clamp(teeth, 3, 64);
    toothDepth = std::clamp(toothDepth, 0.0f, radius * 0.5f);
    const float half = thickness * 0.5f;
    const float step = glm::two_pi<float>() / static_cast<float>(teeth);
    // Outline with strictly increasing angles, so the disc is star-shaped around its centre.
    std::vector<glm::vec2> outline;
    for (int k = 0; k < teeth; ++k) {
        const float base = step * static_cast<float>(k);
        // The rise to the tip takes 0.78 of the step and the drop behind it the rest: with 12
        // teeth the tip sits at 23.4 degrees and the next root at 30.
        const float tip = base + step * kSawTipFraction;
        outline.push_back(glm::vec2(std::sin(base), std::cos(base)) * (radius - toothDepth));
        outline.push_back(glm::vec2(std::sin(tip), std::cos(tip)) * radius);
    }
    const glm::vec3 up(0, 1, 0);
    // Each outline edge gives a top triangle, a bottom triangle and a rim quad, and the modulo
    // joins the last tip to the first root. 12 teeth make 24 edges, so 96 triangles before the
    // hub.
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        Face(*this, part, up, glm::vec3(0, half, 0), glm::vec3(a.x, half, a.y), glm::vec3(b.x, half, b.y));
        Face(*this, part, -up, glm::vec3(0, -half, 0), glm::vec3(a.x, -half, a.y),
             glm::vec3(b.x, -half, b.y));
        OutwardQuad(*this, part, glm::vec3(a.x, half, a.y), glm::vec3(b.x, half, b.y),
                    glm::vec3(b.x, -half, b.y), glm::vec3(a.x, -half, a.y));
    }
    // Copying the part keeps its transform and sway, so the hub moves with the blade; only the
    // colour differs.
    MeshPart hub = part;
    hub.color = kSawHubColor;
    return Cylinder(radius * kSawHubRadius, thickness * kSawHubThickness, 10, hub);
}

MeshBuilder& MeshBuilder::Bill(const glm::vec2& size, float thickness, const MeshPart& part) {
    return Box(glm::vec3(size.x, thickness, size.y), part);
}

}  // namespace korvex
