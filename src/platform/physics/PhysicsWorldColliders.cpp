// PhysicsWorld: colliders and their membership in the world.
#include <algorithm>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsRecords.h"

namespace korvex {

using namespace physics_detail;
using bullet::Compose;
using bullet::ToBt;

namespace {

constexpr float kMinExtent = 1e-3f;  // metres
constexpr float kBoxMargin = 0.04f;  // Bullet's default, shrunk for thin boxes
constexpr float kPoseTolerance = 1e-6f;

// q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
// SetColliderPose compares against the stored pose, which stays as it is when a change is ignored,
// so slow drift adds up and is applied in the end.
bool SamePose(const Pose& a, const Pose& b) {
    return glm::all(glm::lessThan(glm::abs(a.position - b.position), glm::vec3(kPoseTolerance))) &&
           std::abs(std::abs(glm::dot(a.rotation, b.rotation)) - 1.0f) < kPoseTolerance;
}

bool SameScale(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(kPoseTolerance)));
}

// Clamps axis by axis: (2, 0, 1) becomes (2, 0.001, 1).
glm::vec3 CheckedSize(const glm::vec3& size) {
    if (glm::all(glm::greaterThanEqual(size, glm::vec3(kMinExtent)))) return size;
    Log::Write("physics: box collider size must be positive on every axis; clamped to " +
               std::to_string(kMinExtent) + " m");
    return glm::max(size, glm::vec3(kMinExtent));
}

float CheckedRadius(float radius) {
    if (radius >= kMinExtent) return radius;
    Log::Write("physics: sphere collider radius must be positive; clamped to " + std::to_string(kMinExtent) +
               " m");
    return kMinExtent;
}

float CheckedFriction(float friction) {
    if (friction >= 0.0f) return friction;
    Log::Write("physics: collider friction must not be negative; 0 is used");
    return 0.0f;
}

}  // namespace

// Builds the collider outside the world and lets RefreshMembership add it at the end, when shape,
// body and enabled flag are all in place. Only the measure that the chosen shape uses is checked.
ColliderId PhysicsWorld::CreateCollider(const ColliderSettings& settings) {
    uint32_t index;
    if (!freeColliders.empty()) {
        index = freeColliders.back();
        freeColliders.pop_back();
    } else {
        index = static_cast<uint32_t>(colliders.size());
        colliders.emplace_back();
    }
    colliders[index] = std::make_unique<ColliderRecord>();
    ColliderRecord& collider = *colliders[index];
    collider.serial = nextSerial++;
    collider.shapeKind = settings.shape;
    collider.center = settings.center;
    collider.size = settings.shape == ColliderShape::Box ? CheckedSize(settings.size) : settings.size;
    collider.radius =
        settings.shape == ColliderShape::Sphere ? CheckedRadius(settings.radius) : settings.radius;
    collider.isTrigger = settings.isTrigger;
    collider.pose = bullet::Checked(settings.pose);
    collider.scale = settings.scale;
    collider.user = settings.user;
    collider.object = std::make_unique<btCollisionObject>();
    collider.object->setUserIndex(static_cast<int>(index));
    collider.object->setUserIndex2(kColliderObject);
    collider.object->setFriction(CheckedFriction(settings.friction));
    RebuildShape(collider);

    // With a body, the pose counts in the body's frame; without one, in world space. A stale
    // handle that gets past the assertion leaves the collider without a body.
    if (settings.body.Valid()) {
        KORVEX_ASSERT(FindBody(settings.body), "physics: collider created on a stale body handle");
        if (FindBody(settings.body)) {
            collider.body = settings.body.index;
            bodies[collider.body]->colliders.push_back(index);
        }
    }
    collider.enabled = settings.enabled;
    RefreshMembership(collider);
    return {index, collider.serial};
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    // Tolerated on stale handles: owners may outlive a Clear().
    ColliderRecord* collider = FindCollider(id);
    if (!collider) return;
    Leave(*collider);
    if (collider->OnBody()) {
        auto& list = bodies[collider->body]->colliders;
        list.erase(std::find(list.begin(), list.end(), id.index));
        MarkDirty(collider->body);
    }
    // The body's compound may still point at this shape until its rebuild, so the shape is kept
    // until FlushBodies clears the list.
    retiredShapes.push_back(std::move(collider->shape));
    colliders[id.index].reset();
    freeColliders.push_back(id.index);
}

void PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    collider.enabled = enabled;
    RefreshMembership(collider);
}

bool PhysicsWorld::IsColliderEnabled(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    return collider && collider->enabled;
}

bool PhysicsWorld::IsInWorld(ColliderId id) const {
    const ColliderRecord* collider = FindCollider(id);
    // For a solid collider on a body this turns true on joining, before the rebuild has put its
    // shape into the compound.
    return collider && collider->live;
}

// A collider in a compound moves with its body's next rebuild, one without a body at once. The
// pose is relative to the body if there is one.
void PhysicsWorld::SetColliderPose(ColliderId id, const Pose& given, const glm::vec3& scale) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    Pose pose = bullet::Checked(given);
    bool scaleChanged = !SameScale(scale, collider.scale);
    if (!scaleChanged && SamePose(pose, collider.pose)) return;
    collider.pose = pose;
    collider.scale = scale;
    // The Bullet shape holds scaled dimensions, so a new pose alone does not need a new shape.
    if (scaleChanged) RebuildShape(collider);
    if (collider.InCompound()) {
        MarkDirty(collider.body);
    } else if (collider.objectInWorld && !collider.OnBody()) {
        collider.object->setWorldTransform(ShapeWorldTransform(collider));
        world->updateSingleAabb(collider.object.get());
    }
    // Triggers on a body are placed at the next step.
}

// Takes the collider out of the world, relinks it and lets it join again, so a live collider gets
// a new join number even if the body is the same. The given pose is in the new body's frame, or in
// world space without a body.
void PhysicsWorld::SetColliderBody(ColliderId id, BodyId bodyId, const Pose& given, const glm::vec3& scale) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    Pose pose = bullet::Checked(given);
    Leave(collider);
    if (collider.OnBody()) {
        auto& list = bodies[collider.body]->colliders;
        list.erase(std::find(list.begin(), list.end(), id.index));
        MarkDirty(collider.body);
        collider.body = kNone;
    }
    if (bodyId.Valid()) {
        KORVEX_ASSERT(FindBody(bodyId), "physics: collider moved to a stale body handle");
        if (FindBody(bodyId)) {
            collider.body = bodyId.index;
            bodies[bodyId.index]->colliders.push_back(id.index);
        }
    }
    collider.pose = pose;
    // The collider has left the world by now, so a new shape disturbs no pairs, and it is ready
    // before the collider joins again.
    if (!SameScale(scale, collider.scale)) {
        collider.scale = scale;
        RebuildShape(collider);
    }
    RefreshMembership(collider);
}

BodyId PhysicsWorld::ColliderBody(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    if (!collider || !collider->OnBody()) return {};
    return {collider->body, bodies[collider->body]->serial};
}

void PhysicsWorld::SetBox(ColliderId id, const glm::vec3& center, const glm::vec3& size) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    // The checked size is compared, not the given one, because the stored size of a box is a
    // checked one too: setting (1, 0, 1) twice in a row builds the shape at most once.
    glm::vec3 checked = CheckedSize(size);
    if (collider.shapeKind == ColliderShape::Box && SameScale(center, collider.center) &&
        SameScale(checked, collider.size))
        return;
    collider.shapeKind = ColliderShape::Box;
    collider.center = center;
    collider.size = checked;
    RebuildShape(collider);
}

void PhysicsWorld::SetSphere(ColliderId id, const glm::vec3& center, float radius) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    float checked = CheckedRadius(radius);
    if (collider.shapeKind == ColliderShape::Sphere && SameScale(center, collider.center) &&
        std::abs(checked - collider.radius) < kPoseTolerance)
        return;
    collider.shapeKind = ColliderShape::Sphere;
    collider.center = center;
    collider.radius = checked;
    RebuildShape(collider);
}

void PhysicsWorld::SetColliderFriction(ColliderId id, float friction) {
    // Friction is kept on the collider's own object even while its shape belongs to a compound, so
    // it survives changes of body and of trigger state.
    if (ColliderRecord* collider = Expect(id)) collider->object->setFriction(CheckedFriction(friction));
}

float PhysicsWorld::ColliderFriction(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    return collider ? collider->object->getFriction() : kDefaultFriction;
}

void PhysicsWorld::SetTrigger(ColliderId id, bool isTrigger) {
    ColliderRecord* found = Expect(id);
    if (!found) return;
    ColliderRecord& collider = *found;
    if (collider.isTrigger == isTrigger) return;
    // It moves between a body's compound and a standalone object: it leaves and joins again.
    Leave(collider);
    // Changed between Leave and RefreshMembership, so that the old role is undone before the new
    // one is taken up.
    collider.isTrigger = isTrigger;
    if (collider.OnBody()) MarkDirty(collider.body);
    RefreshMembership(collider);
}

bool PhysicsWorld::IsTrigger(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    return collider && collider->isTrigger;
}
void* PhysicsWorld::ColliderUser(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    return collider ? collider->user : nullptr;
}

WorldShape PhysicsWorld::ColliderWorldShape(ColliderId id) const {
    const ColliderRecord* collider = Expect(id);
    return collider ? ShapeOf(*collider) : WorldShape{};
}

glm::vec3 PhysicsWorld::ClosestPoint(ColliderId id, const glm::vec3& position) const {
    const ColliderRecord* collider = Expect(id);
    return collider ? ClosestPointOn(ShapeOf(*collider), position) : position;
}

// Membership -----------------------------------------------------------------------------------

bool PhysicsWorld::ShouldBeLive(const ColliderRecord& collider) const {
    // A disabled body keeps its colliders out without changing their own flags, so enabling it
    // again brings back those that are enabled themselves.
    return collider.enabled && (!collider.OnBody() || bodies[collider.body]->enabled);
}

// Acts only on a change, so it can be called after any edit; a collider that is already where it
// belongs keeps its join number.
void PhysicsWorld::RefreshMembership(ColliderRecord& collider) {
    bool wanted = ShouldBeLive(collider);
    if (wanted && !collider.live) Join(collider);
    if (!wanted && collider.live) Leave(collider);
}

void PhysicsWorld::Join(ColliderRecord& collider) {
    collider.live = true;
    // Each stay in the world gets its own number, and 0 means outside, so a collider that left and
    // came back can be told from one that stayed.
    collider.join = nextSerial++;
    if (collider.InCompound())
        MarkDirty(collider.body);
    else
        AddStandalone(collider);
}

// Has to run before body or isTrigger changes: InCompound must still describe how the collider
// joined, or the wrong one of compound and standalone object would be updated. Leaving twice does
// nothing.
void PhysicsWorld::Leave(ColliderRecord& collider) {
    if (!collider.live) return;
    collider.live = false;
    collider.join = 0;
    if (collider.InCompound())
        MarkDirty(collider.body);
    else
        RemoveStandalone(collider);
}

// A trigger on a kinematic body gets kTrigger | kOnKinematic, and a solid without a body gets
// kSolid alone. The bits depend on the body's kind, so RebuildBody adds such objects again.
int PhysicsWorld::StandaloneGroup(const ColliderRecord& collider) const {
    int group = collider.isTrigger ? pair_bits::kTrigger : pair_bits::kSolid;
    if (collider.OnBody())
        group |= bodies[collider.body]->kind == BodyKind::Kinematic ? pair_bits::kOnKinematic
                                                                    : pair_bits::kOnDynamic;
    return group;
}

void PhysicsWorld::AddStandalone(ColliderRecord& collider) {
    if (collider.objectInWorld) return;
    btCollisionObject& object = *collider.object;
    int flags = 0;
    // Contacts are still found for a trigger, but the solver does not push anything apart.
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger riding on a body moves every step: keep it active so the world refreshes its bounds.
    // A static collider sleeps, so its bounds are refreshed only when its owner moves it.
    flags |= collider.OnBody() ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    object.setCollisionFlags(flags);
    object.setUserIndex3(collider.OnBody() ? static_cast<int>(collider.body) : -1);
    // Has to be set before adding, since Bullet computes the object's first bounds from it.
    object.setWorldTransform(ShapeWorldTransform(collider));
    world->addCollisionObject(&object, StandaloneGroup(collider), -1);
    // The plain setter does not override DISABLE_DEACTIVATION, so a trigger that comes off a body
    // could not be put to sleep with it; the forcing call can.
    object.forceActivationState(collider.OnBody() ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    collider.objectInWorld = true;
}

void PhysicsWorld::RemoveStandalone(ColliderRecord& collider) {
    if (!collider.objectInWorld) return;
    world->removeCollisionObject(collider.object.get());
    collider.objectInWorld = false;
}

void PhysicsWorld::RebuildShape(ColliderRecord& collider) {
    std::unique_ptr<btCollisionShape> shape;
    WorldShape placed = ShapeOf(collider);
    if (collider.shapeKind == ColliderShape::Sphere) {
        shape = std::make_unique<btSphereShape>(placed.radius);
    } else {
        auto box = std::make_unique<btBoxShape>(ToBt(placed.halfExtents));
        float smallest = std::min({placed.halfExtents.x, placed.halfExtents.y, placed.halfExtents.z});
        // Half the smallest half extent caps the margin: a box 0.02 m thick has a half extent of
        // 0.01 and gets 0.005, while a cube of 1 m keeps 0.04.
        box->setMargin(std::min(kBoxMargin, smallest * 0.5f));  // keeps the outer extents
        shape = std::move(box);
    }
    if (collider.shape) retiredShapes.push_back(std::move(collider.shape));
    collider.shape = std::move(shape);
    collider.object->setCollisionShape(collider.shape.get());
    if (collider.InCompound()) {
        MarkDirty(collider.body);
    } else if (collider.objectInWorld) {
        // The pair's cached algorithm was made for the old shape.
        world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
            collider.object->getBroadphaseHandle(), dispatcher.get());
        // The bounds have to follow the new shape; a sleeping static collider would otherwise keep
        // the old ones.
        world->updateSingleAabb(collider.object.get());
    }
}

// Gives the frame in world space: an unrotated body at (10, 0, 0) and a pose at (0, 1, 0) give
// (10, 1, 0). It is computed from the rigid body's current transform, so nothing needs updating
// when the body moves.
Pose PhysicsWorld::ColliderFrame(const ColliderRecord& collider) const {
    if (!collider.OnBody()) return collider.pose;
    return Compose(BodyFrameOf(*bodies[collider.body]), collider.pose);
}

// Includes the shape's own centre, which btBoxShape and btSphereShape cannot hold, both being
// centred on their origin.
btTransform PhysicsWorld::ShapeWorldTransform(const ColliderRecord& collider) const {
    WorldShape placed = ShapeOf(collider);
    return btTransform(ToBt(placed.rotation), ToBt(placed.center));
}

WorldShape PhysicsWorld::ShapeOf(const ColliderRecord& collider) const {
    return MakeWorldShape(collider.shapeKind, collider.center, collider.size, collider.radius,
                          ColliderFrame(collider), collider.scale);
}

}  // namespace korvex
