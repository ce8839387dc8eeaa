#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvex::SteeringMath {

/// Degrees (0..180) between two directions; 0 when either is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
/// `Angle` signed by the turn about `axis`: positive when `from` turns to `to` clockwise about it
/// (left-handed, as the world is seen). A zero cross product counts as positive.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

/// `current` turned toward `target` by at most `maxRadians`, its length moving toward the target's
/// by at most `maxLengthDelta`. Exactly opposite directions turn about a vertical-ish axis
/// perpendicular to `current`, so a stick pulled straight back still turns the vehicle.
glm::vec3 RotateTowards(const glm::vec3& current, const glm::vec3& target, float maxRadians,
                        float maxLengthDelta);
/// `from` turned toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
/// Degrees between two rotations (0..180).
float Angle(const glm::quat& a, const glm::quat& b);

/// Rotation about the vertical axis, degrees 0..360 (0 faces +Z, 90 faces +X).
float Heading(const glm::quat& rotation);

/// Linear interpolation with `t` clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * glm::clamp(t, 0.0f, 1.0f); }
/// Where `value` sits between `a` and `b`, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
/// Spherical interpolation with `t` clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

/// `value` rounded to one decimal, halves to the even tenth (0.25 gives 0.2).
float RoundToTenth(float value);

}  // namespace korvex::SteeringMath
