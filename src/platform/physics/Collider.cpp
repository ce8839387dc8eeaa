/*
 * Mirrors a component's shape, trigger flag, friction and pose into a record in the shared
 * PhysicsWorld. The record is created on first enable and reused across disable and enable until
 * the component is destroyed or the world's handle goes stale. Setters store their value in the
 * component first and forward it if a handle exists, so values set earlier reach the world when
 * the record is created. Shape queries are computed from the component's fields and current
 * transform, not from the record.
 */
#include "platform/physics/Collider.h"

#include "platform/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace korvex {

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    if (isTrigger == value) return;
    isTrigger = value;
    if (id.Valid()) Physics::Get().World().SetTrigger(id, value);
}

void Collider::SetFriction(float value) {
    friction = value;
    if (id.Valid()) Physics::Get().World().SetColliderFriction(id, value);
}

void Collider::SetCenter(const glm::vec3& value) {
    center = value;
    PushGeometry();
}

void Collider::PushGeometry() {
    if (!id.Valid()) return;
    PhysicsWorld& world = Physics::Get().World();
    if (shape == ColliderShape::Box)
        world.SetBox(id, center, size);
    else
        world.SetSphere(id, center, radius);
}

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    return ClosestPointOn(PlacedShape(), position);
}

WorldShape Collider::PlacedShape() const {
    return MakeWorldShape(shape, center, size, radius, WorldFrame(), transform().LossyScale());
}

Aabb Collider::Bounds() const { return BoundsOf(PlacedShape()); }

bool Collider::InWorld() const { return id.Valid() && Physics::Get().World().IsInWorld(id); }

Pose Collider::WorldFrame() const { return {transform().Position(), transform().Rotation()}; }

// The offset is in world units along the body's axes, not divided by the body's scale. With the
// body at (1,0,0) turned 90 degrees about Y and the collider at (1,0,-2), the position is (2,0,0).
Pose Collider::FrameIn(const Rigidbody& body) const {
    const Transform& frame = body.transform();
    glm::quat toBody = glm::inverse(frame.Rotation());
    return {toBody * (transform().Position() - frame.Position()), toBody * transform().Rotation()};
}

// The search starts at the collider's own object; a body that is switched off or has no handle yet
// is passed over, so one further up can still be chosen.
Rigidbody* Collider::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        Rigidbody* body = t->gameObject().GetComponent<Rigidbody>();
        if (body && body->IsActiveAndEnabled() && body->Id().Valid()) return body;
    }
    return nullptr;
}

void Collider::EnsureRecord() {
    PhysicsWorld& world = Physics::Get().World();
    // Valid() tests just the index, so a handle left from before a world Clear passes it; IsValid
    // also detects that.
    if (id.Valid() && world.IsValid(id)) return;
    if (attachedBody) attachedBody->RemoveCollider(this);
    attachedBody = nullptr;
    ColliderSettings settings;
    settings.shape = shape;
    settings.center = center;
    settings.size = size;
    settings.radius = radius;
    settings.isTrigger = isTrigger;
    settings.friction = friction;
    settings.pose = WorldFrame();
    settings.scale = transform().LossyScale();
    // Created switched off so that OnEnable can bind it to its body and pose before it joins the
    // world.
    settings.enabled = false;
    settings.user = this;
    id = world.CreateCollider(settings);
}

void Collider::OnEnable() {
    EnsureRecord();
    Reattach();
    Physics::Get().World().SetColliderEnabled(id, true);
}

void Collider::OnDisable() {
    Physics& physics = Physics::Get();
    if (physics.World().IsValid(id)) physics.World().SetColliderEnabled(id, false);
    physics.RemoveStatic(this);
}

void Collider::OnDestroy() {
    Physics& physics = Physics::Get();
    physics.RemoveStatic(this);
    if (attachedBody) attachedBody->RemoveCollider(this);
    attachedBody = nullptr;
    physics.World().DestroyCollider(id);
    id = {};
}

void Collider::Reattach() {
    if (!id.Valid()) return;
    Physics& physics = Physics::Get();
    PhysicsWorld& world = physics.World();
    bool live = IsActiveAndEnabled();
    Rigidbody* body = live ? FindRigidbody() : nullptr;
    glm::vec3 scale = transform().LossyScale();
    if (body != attachedBody) {
        if (attachedBody) attachedBody->RemoveCollider(this);
        attachedBody = body;
        if (body) body->AddCollider(this);
        world.SetColliderBody(id, body ? body->Id() : BodyId{}, body ? FrameIn(*body) : WorldFrame(), scale);
    } else {
        world.SetColliderPose(id, body ? FrameIn(*body) : WorldFrame(), scale);
    }
    // Records the pose just pushed, so SyncPose skips it until the transform changes again.
    syncedVersion = transform().Version();
    if (live && !body)
        physics.AddStatic(this);
    else
        physics.RemoveStatic(this);
}

void Collider::SyncPose() {
    uint64_t version = transform().Version();
    if (version == syncedVersion) return;
    syncedVersion = version;
    Physics::Get().World().SetColliderPose(id, attachedBody ? FrameIn(*attachedBody) : WorldFrame(),
                                           transform().LossyScale());
}

void Collider::ReleaseFromBody() {
    attachedBody = nullptr;
    if (!id.Valid()) return;
    // Unbinds here because attachedBody is already null: if Reattach finds no other body, it sees
    // no change and would update just the pose, leaving the record bound to the old body.
    Physics::Get().World().SetColliderBody(id, {}, WorldFrame(), transform().LossyScale());
    Reattach();  // another body above may take it; else it stays static
}

}  // namespace korvex
