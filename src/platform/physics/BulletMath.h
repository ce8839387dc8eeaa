#pragma once
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Assert.h"
#include "platform/physics/PhysicsTypes.h"

// Conversions between the engine's GLM types and Bullet's. Internal to the physics layer.
namespace korvex::bullet {

inline btVector3 ToBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Pose ToPose(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

/// A pose as given by a caller: its rotation must be a unit quaternion (a zero one, as `glm::quat{}`
/// gives, is a mistake). Normalised, and identity if it cannot be.
inline Pose Checked(const Pose& pose) {
    float length2 = glm::dot(pose.rotation, pose.rotation);
    KORVEX_ASSERT(std::abs(length2 - 1.0f) < 1e-3f, "physics: a pose rotation must be a unit quaternion");
    if (length2 > 1e-12f) return {pose.position, pose.rotation / std::sqrt(length2)};
    return {pose.position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
}

/// `outer` followed by `inner` (inner expressed in outer's frame).
inline Pose Compose(const Pose& outer, const Pose& inner) {
    return {outer.position + outer.rotation * inner.position, outer.rotation * inner.rotation};
}

}  // namespace korvex::bullet
