#pragma once
#include <glm/glm.hpp>
#include <span>

namespace korvex {

/// One recorded point of a trail.
struct TrailPoint {
    glm::vec3 position{0.0f};
    float age = 0.0f;  // 0 for the newest point, 1 when it is about to vanish
};

/// A ribbon through points (newest first), facing the camera, narrowing and fading with age.
struct TrailStrip {
    std::span<const TrailPoint> points;
    float startWidth = 0.3f;  // metres, at age 0
    float endWidth = 0.0f;    // metres, at age 1
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
};

}  // namespace korvex
