#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "platform/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace korvex {

class Collider;

/// Puts its object under the physics world's control. A dynamic body's transform is written by the
/// physics step; a kinematic body follows its transform (and pushes dynamic bodies on its way).
/// Moving a dynamic body's transform teleports it at the next step. Its colliders are those on its
/// object and below that have no nearer Rigidbody.
class Rigidbody : public Component {
public:
    // Settings (any time; kept while the object is inactive).
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    /// Kilograms, > 0 (else logged and clamped).
    float Mass() const { return mass; }
    void SetMass(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// True: contacts never turn the body, only its pose and angular velocity as set (Unity's
    /// freezeRotation). False by default.
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);
    /// Radians per second; 7 by default, as in Unity.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    /// Smooths the rendered transform between physics steps (dynamic bodies only): between steps the
    /// transform shows the pose between the last two steps, one step behind.
    bool Interpolate() const { return interpolate; }
    void SetInterpolate(bool value) { interpolate = value; }

    // Motion.
    /// Metres per second, world.
    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& value);
    /// Radians per second about world axes.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(const glm::vec3& value);
    /// Ignored by kinematic bodies.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// An impulse in newton seconds: `AddForce(impulse, ForceMode::Impulse)`.
    void AddImpulse(const glm::vec3& impulse) { AddForce(impulse, ForceMode::Impulse); }
    /// Back to the automatic centre of mass: the volume-weighted centre of its solid colliders.
    void ResetCenterOfMass();
    /// In the object's frame.
    glm::vec3 CenterOfMass() const;
    /// The body's own pose (the transform may show an interpolated one).
    Pose BodyPose() const;

    BodyId Id() const { return id; }

    // For Collider and Physics.
    void AddCollider(Collider* collider);
    void RemoveCollider(Collider* collider);
    /// Before a step: push a moved transform, and the poses of moved colliders.
    void PushPose();
    /// After a step: a dynamic body writes its transform.
    void PullPose();
    /// Between steps: an interpolating body shows the blend `alpha` (0..1) of its last two poses.
    void ShowInterpolated(float alpha);
    /// Depth in the hierarchy; parents write their pose before their children.
    int Depth() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnsureBody();
    void ReleaseColliders();

    // Settings
    bool kinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    float maxAngularVelocity = 7.0f;
    bool freezeRotation = false;
    bool interpolate = false;

    // Run-time state
    BodyId id;
    glm::vec3 pendingVelocity{0.0f};  // kept while there is no body
    glm::vec3 pendingAngularVelocity{0.0f};
    std::vector<Collider*> colliders;
    uint64_t syncedVersion = 0;
    Pose previousPose;  // for interpolation
    Pose currentPose;
    size_t bodySlot = static_cast<size_t>(-1);  // index in Physics' list of live bodies
    friend class Physics;
};

}  // namespace korvex
