#pragma once
#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>

namespace korvex {

/// A colour as four bytes (r in the lowest byte), the form vertex and instance data carry.
/// Components outside 0..1 are clamped.
inline uint32_t PackColor(const glm::vec4& color) {
    auto byte = [](float value) {
        return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return byte(color.r) | (byte(color.g) << 8) | (byte(color.b) << 16) | (byte(color.a) << 24);
}

inline glm::vec4 UnpackColor(uint32_t packed) {
    return glm::vec4(static_cast<float>(packed & 0xFFu), static_cast<float>((packed >> 8) & 0xFFu),
                     static_cast<float>((packed >> 16) & 0xFFu), static_cast<float>(packed >> 24)) /
           255.0f;
}

}  // namespace korvex
