/*
 * Compares positions between late updates and looks along the difference.
 */
#include "weapons/FaceAlongMotion.h"

#include <glm/gtx/norm.hpp>

#include "platform/Transform.h"

namespace korvex {

namespace {
constexpr float kMinStep = 1e-4f;  // metres: standing still keeps the heading
}

// Starts afresh, so a reused object does not take the jump to its new place for motion.
void FaceAlongMotion::OnEnable() { lastPosition = transform().Position(); }

void FaceAlongMotion::LateUpdate() {
    const glm::vec3 position = transform().Position();
    const glm::vec3 step = position - lastPosition;
    lastPosition = position;
    // Also keeps normalize away from a zero vector.
    if (glm::length2(step) < kMinStep * kMinStep) return;
    transform().SetRotation(Transform::LookRotation(glm::normalize(step)));
}

}  // namespace korvex
