/*
 * Stateless angle and interpolation helpers for steering code. The vector functions split a
 * direction from its length, turn the one and move the other, while the quaternion ones measure
 * the angle first and then interpolate by a share of it. Degenerate input (zero vectors, parallel
 * or opposite directions, equal ends) is caught before a division or a normalise could yield NaN.
 */
#include "vehicle/SteeringMath.h"

#include <algorithm>
#include <cmath>

namespace korvex::SteeringMath {

namespace {
constexpr float kTinyLengthSquared = 1e-15f;
constexpr float kParallelEpsilon = 1e-6f;

// Any unit vector perpendicular to `n` (unit); for a horizontal `n` it is vertical.
glm::vec3 OrthoNormal(const glm::vec3& n) {
    constexpr float kOneOverSqrt2 = 0.70710678f;
    // For a unit n the chosen pair of components has a length of at least about 0.707, so neither
    // square root below comes near zero.
    if (std::abs(n.z) > kOneOverSqrt2) {
        float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself lands exactly on it instead of stepping past or stopping a
    // rounding error short.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

float Angle(const glm::vec3& from, const glm::vec3& to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float cosine = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    float angle = Angle(from, to);
    // Turning from +Z to +X about +Y gives a cross product along +Y, so the result is +90;
    // swapping the two gives -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians,
                        float maxLengthDelta) {
    float currentLength = glm::length(current);
    float targetLength = glm::length(target);
    // Dividing by either length below needs it to be nonzero.
    if (currentLength * currentLength < kTinyLengthSquared ||
        targetLength * targetLength < kTinyLengthSquared) {
        // No direction to turn from or to: only the length moves, as a straight move would.
        glm::vec3 delta = target - current;
        float distance = glm::length(delta);
        return distance <= maxLengthDelta || distance == 0.0f ? target
                                                              : current + delta / distance * maxLengthDelta;
    }
    glm::vec3 currentUnit = current / currentLength;
    glm::vec3 targetUnit = target / targetLength;
    float cosine = glm::dot(currentUnit, targetUnit);
    float newLength = MoveTowards(currentLength, targetLength, maxLengthDelta);
    // The cross product of nearly parallel directions is too short to normalise, so the direction
    // is kept and only the length moves.
    if (cosine > 1.0f - kParallelEpsilon) return currentUnit * newLength;
    glm::vec3 axis;
    float turn;
    // The cross product vanishes for opposite directions too, so a perpendicular stands in as the
    // axis.
    if (cosine < -1.0f + kParallelEpsilon) {
        axis = OrthoNormal(currentUnit);
        turn = maxRadians;
    } else {
        axis = glm::normalize(glm::cross(currentUnit, targetUnit));
        // The smaller angle stops the turn at the target: 0.05 rad apart with 0.1 allowed turns
        // 0.05.
        turn = std::min(maxRadians, std::acos(cosine));
    }
    // glm's angleAxis turns right-handed; the cross product above already picks the way that
    // brings `current` onto `target`.
    return glm::angleAxis(turn, axis) * currentUnit * newLength;
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, so the sign is dropped; the cap keeps rounding from taking
    // acos out of its domain.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // Rotations closer than roughly 0.16 degrees count as equal.
    return d > 1.0f - 1e-6f ? 0.0f : glm::degrees(2.0f * std::acos(d));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    float angle = Angle(from, to);
    // Guards the division below and snaps onto the goal once the two are nearly equal.
    if (angle == 0.0f) return to;
    // 30 degrees apart with 6 allowed gives t = 0.2.
    float t = std::min(1.0f, maxDegrees / angle);
    return glm::slerp(from, to, t);
}

float Heading(const glm::quat& rotation) {
    glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    // atan2 gives -180..180, so facing -X comes out as -90 and becomes 270.
    if (degrees < 0.0f) degrees += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which is folded back to 0.
    return degrees >= 360.0f ? 0.0f : degrees;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    // Also works with a above b: from 10 to 0, the value 2.5 gives 0.75.
    return std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

// glm::slerp takes the shorter way round; without the clamp a long frame's t above 1 would swing
// past b.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f));
}

float RoundToTenth(float value) {
    // nearbyint follows the current rounding mode, which the game leaves at round-half-to-even.
    return std::nearbyint(value * 10.0f) / 10.0f;
}

}  // namespace korvex::SteeringMath
