#pragma once
#include <cstddef>
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeQueries.h"

namespace korvex {

class Rigidbody;

/// Base of BoxCollider and SphereCollider. The collider is in the physics world while it is enabled
/// and its object is active in the scene; switched off (or deactivated, or destroyed) it leaves the
/// world at once and reports nothing more, not even an exit from a trigger it was in (as in Unity).
///
/// It belongs to the nearest active Rigidbody on its object or above, found when it is switched on
/// (re-parenting takes effect at the next switch-on); without one it is static, and moving its
/// transform moves it, at the next physics step. Contact calls (OnTriggerEnter/Exit,
/// OnCollisionEnter) go to the components of the collider's own object.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    /// Shape centre in the object's frame, before scale.
    const glm::vec3& Center() const { return center; }
    void SetCenter(const glm::vec3& value);
    ColliderShape Shape() const { return shape; }
    /// Friction of a static collider's surface, >= 0; Bullet multiplies it with the other side's. A
    /// collider on a body slides with the body's friction instead.
    float Friction() const { return friction; }
    void SetFriction(float value);
    /// The body this collider moves with, or nullptr when static.
    Rigidbody* AttachedRigidbody() const { return attachedBody; }

    /// The point of the collider nearest to `position` (`position` itself when inside), from the
    /// current transform: exact, and valid when the collider is switched off too.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;
    /// The shape placed in the world by the current transform.
    WorldShape PlacedShape() const;
    /// World-aligned bounds of the shape.
    Aabb Bounds() const;
    /// True while it takes part in the physics world.
    bool InWorld() const;
    ColliderId Id() const { return id; }

    // For Rigidbody and Physics.
    /// Binds to the right body (or none) and pushes the pose.
    void Reattach();
    /// Pushes the pose if the transform moved since the last push.
    void SyncPose();
    /// The body is going: become static (or join another body).
    void ReleaseFromBody();

protected:
    explicit Collider(ColliderShape shape) : shape(shape) {}
    /// Pushes centre, size and radius to the world.
    void PushGeometry();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Geometry (the subclass exposes the one its shape uses).
    glm::vec3 size{1.0f};  // box: full extents, before scale
    float radius = 0.5f;   // sphere: before scale

private:
    friend class Physics;

    Rigidbody* FindRigidbody() const;
    Pose WorldFrame() const;
    Pose FrameIn(const Rigidbody& body) const;
    void EnsureRecord();

    ColliderShape shape;
    glm::vec3 center{0.0f};
    bool isTrigger = false;
    float friction = 0.6f;  // PhysicsWorld::kDefaultFriction

    ColliderId id;
    Rigidbody* attachedBody = nullptr;
    uint64_t syncedVersion = 0;
    size_t staticSlot = static_cast<size_t>(-1);  // index in Physics' list of live static colliders
};

}  // namespace korvex
