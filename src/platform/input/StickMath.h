#pragma once
#include <glm/glm.hpp>

namespace korvex {

/// `v` shortened to length 1 when longer; shorter vectors are unchanged.
inline glm::vec2 ClampToUnitCircle(const glm::vec2& v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

/// A radial dead zone: lengths up to `deadzone` (0..1) read as 0, the rest of the travel maps onto
/// 0..1 along the same direction, and the result stays in the unit circle.
inline glm::vec2 ApplyRadialDeadzone(const glm::vec2& v, float deadzone) {
    const float length = glm::length(v);
    if (length <= deadzone || length <= 0.0f) return glm::vec2(0.0f);
    const float live = deadzone < 1.0f ? (length - deadzone) / (1.0f - deadzone) : 0.0f;
    return v / length * glm::min(live, 1.0f);
}

}  // namespace korvex
