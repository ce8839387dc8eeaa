// PhysicsWorld: bodies, their compound shapes and mass properties.
#include <algorithm>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsRecords.h"

namespace korvex {

using namespace physics_detail;
using bullet::ToBt;
using bullet::ToGlm;

namespace {

constexpr float kMinMass = 1e-3f;               // kilograms
constexpr float kFallbackInertiaRadius = 0.5f;  // metres, for a body without solid colliders

// Raises tiny masses quietly and logs the rest: 0.0004 becomes 0.001 without a message, while 0, a
// negative number or NaN is logged and becomes 0.001.
float CheckedMass(float mass) {
    if (mass > 0.0f) return std::max(mass, kMinMass);
    Log::Write("physics: body mass must be positive; using " + std::to_string(kMinMass) + " kg");
    return kMinMass;
}

// Weights a collider when the centre of mass is worked out. The box factor 8 turns half extents
// into full ones: 0.5, 1 and 2 give 8, the same as 1 x 2 x 4.
float Volume(const WorldShape& shape) {
    constexpr float kFourThirdsPi = 4.18879f;
    if (shape.shape == ColliderShape::Sphere)
        return kFourThirdsPi * shape.radius * shape.radius * shape.radius;
    return 8.0f * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
}

}  // namespace

// Fills a free or new slot. The rigid body starts with the empty shape, outside the world; mass
// properties, compound and entry into the world are left to the next rebuild.
BodyId PhysicsWorld::CreateBody(const BodySettings& settings) {
    uint32_t index;
    if (!freeBodies.empty()) {
        index = freeBodies.back();
        freeBodies.pop_back();
    } else {
        index = static_cast<uint32_t>(bodies.size());
        bodies.emplace_back();
    }
    bodies[index] = std::make_unique<BodyRecord>();
    BodyRecord& body = *bodies[index];
    // A reused slot gets a fresh serial, so a handle kept from its former body carries a different
    // one.
    body.serial = nextSerial++;
    body.kind = settings.kind;
    body.mass = CheckedMass(settings.mass);
    body.useGravity = settings.useGravity;
    body.maxAngularVelocity = settings.maxAngularVelocity;
    body.user = settings.user;
    body.enabled = settings.enabled;
    body.compound = std::make_unique<btCompoundShape>();

    btRigidBody::btRigidBodyConstructionInfo info(body.mass, nullptr, emptyShape.get(), btVector3(0, 0, 0));
    info.m_friction = kDefaultFriction;
    info.m_angularDamping = kDefaultAngularDamping;
    body.rigid = std::make_unique<btRigidBody>(info);
    body.rigid->setUserIndex(static_cast<int>(index));
    body.rigid->setUserIndex2(kBodyObject);
    body.rigid->setUserIndex3(static_cast<int>(index));
    // Needs body.serial and body.rigid to be set by now, since it looks the body up by handle and
    // writes to the rigid body.
    SetFreezeRotation({index, body.serial}, settings.freezeRotation);
    SetBodyFrame(body, bullet::Checked(settings.pose), false);
    MarkDirty(index);
    return {index, body.serial};
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord* body = FindBody(id);
    if (!body) return;  // tolerated: owners may outlive a Clear()
    DetachCollidersOf(*body);
    RemoveBodyFromWorld(*body);
    bodies[id.index].reset();
    freeBodies.push_back(id.index);
}

// Frees the body's colliders where they stand. The world frame is taken while a collider still has
// its body, and becomes its pose once it has none. An enabled collider that was kept out by a
// disabled body joins the world here.
void PhysicsWorld::DetachCollidersOf(BodyRecord& body) {
    std::vector<uint32_t> attached = std::move(body.colliders);
    body.colliders.clear();
    for (uint32_t index : attached) {
        ColliderRecord& collider = *colliders[index];
        Pose frame = ColliderFrame(collider);
        Leave(collider);
        collider.body = kNone;
        collider.pose = frame;
        RefreshMembership(collider);
    }
}

void PhysicsWorld::SetBodyEnabled(BodyId id, bool enabled) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    if (body.enabled == enabled) return;
    // The flag has to change before RefreshMembership runs, as ShouldBeLive reads it.
    body.enabled = enabled;
    if (!enabled) RemoveBodyFromWorld(body);
    for (uint32_t index : body.colliders) RefreshMembership(*colliders[index]);
    // Needed even though solid colliders mark the body when they join: a body with no colliders,
    // or with triggers alone, would otherwise stay out of the world.
    MarkDirty(id.index);  // the rebuild puts an enabled body back into the world
}

bool PhysicsWorld::IsBodyEnabled(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body && body->enabled;
}

void PhysicsWorld::SetBodyPose(BodyId id, const Pose& pose) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    SetBodyFrame(body, bullet::Checked(pose), body.kind == BodyKind::Kinematic);
}

void PhysicsWorld::TeleportBody(BodyId id, const Pose& pose) {
    if (BodyRecord* body = Expect(id)) SetBodyFrame(*body, bullet::Checked(pose), false);
}

Pose PhysicsWorld::BodyPose(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? BodyFrameOf(*body) : Pose{};
}

void PhysicsWorld::SetBodyKind(BodyId id, BodyKind kind) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    if (body.kind == kind) return;
    body.kind = kind;
    MarkDirty(id.index);
}

BodyKind PhysicsWorld::Kind(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? body->kind : BodyKind::Dynamic;
}

void PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    body.mass = CheckedMass(mass);
    MarkDirty(id.index);
}

float PhysicsWorld::Mass(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? body->mass : 0.0f;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool useGravity) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    if (body.useGravity == useGravity) return;
    body.useGravity = useGravity;
    MarkDirty(id.index);
}

bool PhysicsWorld::UseGravity(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body && body->useGravity;
}

// The angular factor scales the effect of torques, 0 cancelling it. It lives in the rigid body,
// which a rebuild keeps, so it need not be applied again there.
void PhysicsWorld::SetFreezeRotation(BodyId id, bool freeze) {
    BodyRecord* body = Expect(id);
    if (!body) return;
    body->freezeRotation = freeze;
    body->rigid->setAngularFactor(freeze ? 0.0f : 1.0f);
}

bool PhysicsWorld::FreezeRotation(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body && body->freezeRotation;
}

void PhysicsWorld::SetMaxAngularVelocity(BodyId id, float radiansPerSecond) {
    if (BodyRecord* body = Expect(id)) body->maxAngularVelocity = std::max(0.0f, radiansPerSecond);
}

float PhysicsWorld::MaxAngularVelocity(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? body->maxAngularVelocity : 0.0f;
}

void PhysicsWorld::SetLinearVelocity(BodyId id, const glm::vec3& velocity) {
    if (BodyRecord* body = Expect(id)) body->rigid->setLinearVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::LinearVelocity(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? ToGlm(body->rigid->getLinearVelocity()) : glm::vec3(0.0f);
}

void PhysicsWorld::SetAngularVelocity(BodyId id, const glm::vec3& velocity) {
    if (BodyRecord* body = Expect(id)) body->rigid->setAngularVelocity(ToBt(velocity));
}

glm::vec3 PhysicsWorld::AngularVelocity(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? ToGlm(body->rigid->getAngularVelocity()) : glm::vec3(0.0f);
}

// Force and Acceleration add to the force that the step integrates; Impulse and VelocityChange
// alter the velocity at once. For a 2 kg body, an acceleration of 3 becomes a force of 6, an
// impulse of 6 adds 3 m/s, and a velocity change of 3 adds 3 m/s whatever the mass.
void PhysicsWorld::AddForce(BodyId id, const glm::vec3& force, ForceMode mode) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    if (body.kind == BodyKind::Kinematic) return;
    btRigidBody& rigid = *body.rigid;
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(ToBt(force * body.mass));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force));
            break;
    }
}

void PhysicsWorld::SetCenterOfMass(BodyId id, const glm::vec3& local) {
    BodyRecord* found = Expect(id);
    if (!found) return;
    BodyRecord& body = *found;
    // The frame is read with the old centre and written back with the new one. The rigid body's
    // origin sits at the centre of mass, so changing the centre alone would shift the body.
    Pose frame = BodyFrameOf(body);
    body.autoCenter = false;
    body.centerOfMass = local;
    SetBodyFrame(body, frame, false);
    MarkDirty(id.index);
}

void PhysicsWorld::ResetCenterOfMass(BodyId id) {
    BodyRecord* body = Expect(id);
    if (!body) return;
    body->autoCenter = true;
    MarkDirty(id.index);
}

// Rebuilds a dirty body on the spot, as the automatic centre depends on its colliders. The index
// stays in dirtyBodies, but FlushBodies finds the flag cleared and passes over it.
glm::vec3 PhysicsWorld::CenterOfMass(BodyId id) {
    BodyRecord* body = Expect(id);
    if (!body) return glm::vec3(0.0f);
    if (body->dirty) RebuildBody(id.index);
    return body->centerOfMass;
}

void* PhysicsWorld::BodyUser(BodyId id) const {
    const BodyRecord* body = Expect(id);
    return body ? body->user : nullptr;
}

std::vector<ColliderId> PhysicsWorld::CollidersOf(BodyId id) const {
    std::vector<ColliderId> found;
    if (const BodyRecord* body = Expect(id))
        for (uint32_t index : body->colliders) found.push_back({index, colliders[index]->serial});
    return found;
}

// Rebuilding -----------------------------------------------------------------------------------

void PhysicsWorld::MarkDirty(uint32_t bodyIndex) {
    BodyRecord& body = *bodies[bodyIndex];
    if (body.dirty) return;
    body.dirty = true;
    dirtyBodies.push_back(bodyIndex);
}

// Brings marked bodies up to date. A slot can be empty, or listed twice after its body was
// destroyed and the slot reused; the null and dirty tests skip the surplus entries.
void PhysicsWorld::FlushBodies() {
    // A rebuild never marks another body, so one pass empties the list.
    for (uint32_t index : dirtyBodies)
        if (bodies[index] && bodies[index]->dirty) RebuildBody(index);
    dirtyBodies.clear();
    // Compounds point at collider shapes without owning them, so replaced shapes are freed only
    // after the compounds that used them have been rebuilt.
    retiredShapes.clear();
}

// Makes a new compound from the live solid colliders, then renews mass properties and world
// membership. The btRigidBody object is kept, so its velocities survive, and the body's frame
// stays put even if its centre of mass moves.
void PhysicsWorld::RebuildBody(uint32_t bodyIndex) {
    BodyRecord& body = *bodies[bodyIndex];
    body.dirty = false;
    // Has to come before centerOfMass changes below, because BodyFrameOf subtracts it.
    Pose frame = BodyFrameOf(body);
    // Out of the world while its shape changes: the pairs and their cached algorithms go with it.
    RemoveBodyFromWorld(body);

    std::vector<uint32_t> solids;
    std::vector<WorldShape> placed;  // in the body's frame
    for (uint32_t index : body.colliders) {
        const ColliderRecord& collider = *colliders[index];
        if (!collider.live || collider.isTrigger) continue;
        solids.push_back(index);
        placed.push_back(MakeWorldShape(collider.shapeKind, collider.center, collider.size, collider.radius,
                                        collider.pose, collider.scale));
    }
    // The automatic centre is the volume-weighted mean of the solid colliders: volume 3 at x = 0
    // and volume 1 at x = 4 give (0 + 4) / 4 = 1. Without solids the total is 0 and the centre is
    // the body's origin.
    if (body.autoCenter) {
        glm::vec3 weighted{0.0f};
        float total = 0.0f;
        for (const WorldShape& shape : placed) {
            weighted += shape.center * Volume(shape);
            total += Volume(shape);
        }
        body.centerOfMass = total > 0.0f ? weighted / total : glm::vec3(0.0f);
    }

    auto compound = std::make_unique<btCompoundShape>();
    for (size_t i = 0; i < solids.size(); ++i) {
        // Children are placed relative to the centre of mass, which is the compound's origin: with
        // the centre at x = 1, a collider at x = 4 sits at x = 3.
        btTransform child(ToBt(placed[i].rotation), ToBt(placed[i].center - body.centerOfMass));
        compound->addChildShape(child, colliders[solids[i]]->shape.get());
    }
    // The rigid body is pointed at its new shape before the assignment below frees the old
    // compound. Moving the unique_ptr leaves the compound's address unchanged.
    body.rigid->setCollisionShape(solids.empty() ? emptyShape.get() : compound.get());
    body.compound = std::move(compound);
    // Entry i is the collider behind compound child i.
    body.childColliders = std::move(solids);
    ApplyMassProperties(body);
    SetBodyFrame(body, frame, false);

    if (body.enabled) {
        int group = 0;  // a body without solid colliders meets nothing itself
        if (!body.childColliders.empty())
            group = pair_bits::kSolid |
                    (body.kind == BodyKind::Kinematic ? pair_bits::kOnKinematic : pair_bits::kOnDynamic);
        world->addRigidBody(body.rigid.get(), group, -1);
        body.rigid->forceActivationState(DISABLE_DEACTIVATION);
        // addRigidBody hands every dynamic body the world's gravity.
        if (!body.useGravity || body.kind == BodyKind::Kinematic) body.rigid->setGravity(btVector3(0, 0, 0));
        body.inWorld = true;
        liveBodies.push_back(bodyIndex);
    }
    // The triggers' pair bits name the body's kind, which may have changed.
    for (uint32_t index : body.colliders) {
        ColliderRecord& collider = *colliders[index];
        if (!collider.objectInWorld) continue;
        // The group is passed when an object is added, and AddStandalone returns early for one
        // already in the world, hence the removal first.
        RemoveStandalone(collider);
        AddStandalone(collider);
    }
}

void PhysicsWorld::ApplyMassProperties(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (body.kind == BodyKind::Kinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        // setMassProps(0) marks the body static, and a static body would be put to sleep.
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        rigid.setCollisionFlags(flags);
        btVector3 inertia(0, 0, 0);
        if (!body.childColliders.empty()) {
            body.compound->calculateLocalInertia(body.mass, inertia);
        } else {
            // This is a solid sphere's inertia: 2 kg at 0.5 m gives 0.4 * 2 * 0.25 = 0.2 on each
            // axis. With zero inertia Bullet would take the inverse as zero too, and torques would
            // not turn the body.
            float value = 0.4f * body.mass * kFallbackInertiaRadius * kFallbackInertiaRadius;
            inertia = btVector3(value, value, value);
        }
        rigid.setMassProps(body.mass, inertia);
    }
    rigid.updateInertiaTensor();
    // Comes after setMassProps, since setGravity turns the acceleration into a force with the
    // current mass. The flag keeps the world from handing its own gravity to a body that should
    // have none.
    if (body.useGravity && body.kind == BodyKind::Dynamic) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(world->getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::RemoveBodyFromWorld(BodyRecord& body) {
    if (!body.inWorld) return;
    world->removeRigidBody(body.rigid.get());
    body.inWorld = false;
    uint32_t index = static_cast<uint32_t>(body.rigid->getUserIndex());
    // RebuildBody sets inWorld and adds the index to liveBodies together, so the search finds it;
    // erasing at end() would be undefined.
    liveBodies.erase(std::find(liveBodies.begin(), liveBodies.end(), index));
}

// Turns the rigid body's transform, whose origin is the centre of mass, into the body's own frame.
// With the centre at (0, 1, 0) and no rotation, a rigid body at (5, 3, 0) gives (5, 2, 0).
// SetBodyFrame does the reverse.
Pose PhysicsWorld::BodyFrameOf(const BodyRecord& body) const {
    const btTransform& t = body.rigid->getWorldTransform();
    glm::quat rotation = ToGlm(t.getRotation());
    return {ToGlm(t.getOrigin()) - rotation * body.centerOfMass, rotation};
}

void PhysicsWorld::SetBodyFrame(BodyRecord& body, const Pose& frame, bool keepKinematicMotion) {
    btTransform t(ToBt(frame.rotation), ToBt(frame.position + frame.rotation * body.centerOfMass));
    if (keepKinematicMotion) {
        // The step derives the kinematic body's velocity from its previous pose to this one.
        body.rigid->setWorldTransform(t);
    } else {
        body.rigid->setCenterOfMassTransform(t);
    }
    if (body.inWorld) world->updateSingleAabb(body.rigid.get());
}

}  // namespace korvex
