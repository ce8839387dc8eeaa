#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace korvex {

/// One live particle: a camera-facing square or disc.
struct ParticleQuad {
    enum class Shape : uint8_t { Square, Disc };

    glm::vec3 position{0.0f};
    float size = 0.2f;      // metres, edge or diameter
    float rotation = 0.0f;  // radians about the view axis
    glm::vec4 color{1.0f};
    Shape shape = Shape::Disc;
};

}  // namespace korvex
