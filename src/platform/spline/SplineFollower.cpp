/*
 * Places an object on a spline path from a stored fraction. SplineFollower::Update advances that
 * fraction, and the inherited LateUpdate then turns it into a pose.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace korvex {

void SplinePositioner::SetPercent(double value) { percent = std::clamp(value, 0.0, 1.0); }

void SplinePositioner::Place() {
    if (!path) return;
    const float at = static_cast<float>(percent);
    const glm::vec3 forward = path->Tangent(at);
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    glm::vec3 right = glm::cross(up, forward);
    // On a vertical stretch the cross product vanishes, so world X stands in rather than
    // normalizing a zero vector.
    right = glm::length(right) > 1e-6f ? glm::normalize(right) : glm::vec3(1.0f, 0.0f, 0.0f);
    transform().SetPositionAndRotation(path->Evaluate(at) + right * offset.x + up * offset.y,
                                       Transform::LookRotation(forward, up));
}

void SplineFollower::Update() {
    if (!path || path->Length() <= 0.0f) return;
    // At 5 m/s, 0.1 s on a 50 m path adds 0.01.
    double next = GetPercent() + static_cast<double>(followSpeed * Time::DeltaTime() / path->Length());
    // Looping carries the overshoot on, so 1.02 becomes 0.02; otherwise SetPercent holds it at 1.
    if (loop && next > 1.0) next -= std::floor(next);
    SetPercent(next);
}

}  // namespace korvex
