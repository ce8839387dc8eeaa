/*
 * Keeps a component's settings, velocities and transform in step with one body in the physics
 * world. Setters store their value and also forward it while the body id is valid; EnsureBody
 * hands the stored values to a new body. PushPose sends a moved transform to the world, PullPose
 * brings the simulated pose back, and ShowInterpolated blends the last two poses. These share
 * syncedVersion, which separates the component's own transform writes from moves made by others.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace korvex {

namespace {
PhysicsWorld& World() { return Physics::Get().World(); }
}  // namespace

void Rigidbody::SetKinematic(bool value) {
    kinematic = value;
    if (id.Valid()) World().SetBodyKind(id, value ? BodyKind::Kinematic : BodyKind::Dynamic);
}

void Rigidbody::SetMass(float value) {
    mass = value;
    if (!id.Valid()) return;
    World().SetMass(id, value);
    // The world clamps a mass that is not positive, so the value in force is read back. Without a
    // body the raw value waits until EnsureBody does the same.
    mass = World().Mass(id);
}

void Rigidbody::SetUseGravity(bool value) {
    useGravity = value;
    if (id.Valid()) World().SetUseGravity(id, value);
}

void Rigidbody::SetFreezeRotation(bool value) {
    freezeRotation = value;
    if (id.Valid()) World().SetFreezeRotation(id, value);
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    maxAngularVelocity = std::max(0.0f, value);
    if (id.Valid()) World().SetMaxAngularVelocity(id, maxAngularVelocity);
}

glm::vec3 Rigidbody::Velocity() const { return id.Valid() ? World().LinearVelocity(id) : pendingVelocity; }

void Rigidbody::SetVelocity(const glm::vec3& value) {
    pendingVelocity = value;
    if (id.Valid()) World().SetLinearVelocity(id, value);
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return id.Valid() ? World().AngularVelocity(id) : pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& value) {
    pendingAngularVelocity = value;
    if (id.Valid()) World().SetAngularVelocity(id, value);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // Without a body the force is dropped, whereas a velocity set then is kept for the body to
    // come.
    if (id.Valid()) World().AddForce(id, force, mode);
}

void Rigidbody::ResetCenterOfMass() {
    if (id.Valid()) World().ResetCenterOfMass(id);
}

glm::vec3 Rigidbody::CenterOfMass() const { return id.Valid() ? World().CenterOfMass(id) : glm::vec3(0.0f); }

Pose Rigidbody::BodyPose() const {
    if (id.Valid()) return World().BodyPose(id);
    return {transform().Position(), transform().Rotation()};
}

void Rigidbody::AddCollider(Collider* collider) {
    if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end())
        colliders.push_back(collider);
}

void Rigidbody::RemoveCollider(Collider* collider) { std::erase(colliders, collider); }

int Rigidbody::Depth() const {
    // A root object gives 0, its grandchild 2.
    int depth = 0;
    for (const Transform* t = transform().Parent(); t; t = t->Parent()) ++depth;
    return depth;
}

void Rigidbody::EnsureBody() {
    if (id.Valid() && World().IsValid(id)) return;
    BodySettings settings;
    settings.kind = kinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    settings.mass = mass;
    settings.useGravity = useGravity;
    settings.maxAngularVelocity = maxAngularVelocity;
    settings.freezeRotation = freezeRotation;
    settings.pose = {transform().Position(), transform().Rotation()};
    // Created switched off, so the body takes no part until OnEnable has placed it.
    settings.enabled = false;
    settings.user = this;
    id = World().CreateBody(settings);
    mass = World().Mass(id);
    World().SetLinearVelocity(id, pendingVelocity);
    World().SetAngularVelocity(id, pendingAngularVelocity);
}

void Rigidbody::OnEnable() {
    EnsureBody();
    Pose pose{transform().Position(), transform().Rotation()};
    World().TeleportBody(id, pose);
    // Both poses start equal, so interpolation does not sweep in from where the body was before.
    previousPose = currentPose = pose;
    World().SetBodyEnabled(id, true);
    // Marks this pose as already sent, so the next PushPose does not send it again.
    syncedVersion = transform().Version();
    Physics::Get().AddBody(this);
    // Colliders switched on before this body (earlier in creation order, or on children) join it now.
    for (Collider* collider : gameObject().GetComponentsInChildren<Collider>())
        if (collider->IsActiveAndEnabled() && collider->AttachedRigidbody() != this) collider->Reattach();
}

void Rigidbody::OnDisable() {
    World().SetBodyEnabled(id, false);
    Physics::Get().RemoveBody(this);
    // Only this component went off: its colliders carry on without it. When the whole object goes,
    // they go too, and keep their place on this body for when it comes back.
    if (gameObject().ActiveInHierarchy() && !gameObject().IsBeingDestroyed() && !IsBeingDestroyed())
        ReleaseColliders();
}

void Rigidbody::OnDestroy() {
    // Colliders must let go while the body they sit on still exists.
    ReleaseColliders();
    World().DestroyBody(id);
    id = {};
}

void Rigidbody::ReleaseColliders() {
    std::vector<Collider*> released;
    // The list is emptied before the calls, so the loop runs on a local copy that AddCollider and
    // RemoveCollider cannot change under it.
    released.swap(colliders);
    for (Collider* collider : released) collider->ReleaseFromBody();
}

void Rigidbody::PushPose() {
    uint64_t version = transform().Version();
    // PullPose and ShowInterpolated record the version after writing, so a difference here means
    // something else moved the transform. Otherwise an interpolated pose would be pushed back as a
    // teleport.
    if (version != syncedVersion) {
        syncedVersion = version;
        Pose pose{transform().Position(), transform().Rotation()};
        World().SetBodyPose(id, pose);  // kinematic: moves there during the step; dynamic: teleports
        // A teleport must not be blended across, so both ends of the interpolation jump together.
        if (!kinematic) previousPose = currentPose = pose;
    }
    for (Collider* collider : colliders) collider->SyncPose();
}

void Rigidbody::PullPose() {
    Pose pose = World().BodyPose(id);
    // The old current pose must be saved before it is overwritten; ShowInterpolated needs both.
    previousPose = currentPose;
    currentPose = pose;
    transform().SetPositionAndRotation(pose.position, pose.rotation);
    syncedVersion = transform().Version();
}

void Rigidbody::ShowInterpolated(float alpha) {
    // With x going from 2 to 4 and alpha 0.25, the transform shows 2.5; the body itself is
    // untouched.
    glm::vec3 position = glm::mix(previousPose.position, currentPose.position, alpha);
    glm::quat rotation = glm::slerp(previousPose.rotation, currentPose.rotation, alpha);
    transform().SetPositionAndRotation(position, rotation);
    syncedVersion = transform().Version();
}

}  // namespace korvex
