#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};

Hsv RgbToHsv(const glm::vec3& rgb);
glm::vec3 HsvToRgb(const Hsv& hsv);

}  // namespace korvex
