// PhysicsWorld: the Bullet world, the fixed step, its events and the queries.
#include "platform/physics/PhysicsWorld.h"

#include <string>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include "platform/Assert.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/ProxyPairCache.h"

namespace korvex {

using namespace physics_detail;
using bullet::ToBt;
using bullet::ToGlm;

// The pair filter and the empty shape are made once and outlive each rebuild; the Bullet objects
// are replaced by BuildBulletWorld.
PhysicsWorld::PhysicsWorld() : pairFilter(std::make_unique<PairFilter>()), emptyShape(std::make_unique<btEmptyShape>()) {
    BuildBulletWorld();
}

// Bullet's broadphase tree, pair cache, dispatcher and solver keep counters and caches from one run
// to the next (tree optimisation cursors, proxy ids, pooled nodes), which change the order contacts
// come out in. A cleared world starts from new ones, so it steps exactly as a new world would.
void PhysicsWorld::BuildBulletWorld() {
    // Users go before what they use: the Bullet world holds plain pointers to the solver,
    // broadphase and dispatcher, and the broadphase to the pair cache. Replacing each in place
    // would free parts that the old ones still point to. On the first call these are all null and
    // nothing happens.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    sphereBox.reset();
    boxSphere.reset();
    configuration.reset();
    pairCache.reset();
    pairCache = std::make_unique<ProxyPairCache>();
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    // A broadphase given a pair cache does not own it, so the cache stays a member here and has to
    // outlive the broadphase.
    broadphase = std::make_unique<btDbvtBroadphase>(pairCache.get());
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get());
    world->setGravity(btVector3(0, kGravity, 0));
    // The registrations live in the dispatcher, so they are repeated for each new one.
    UseAnalyticSphereBox();
    // Static colliders sleep and keep their bounds; whoever moves one refreshes its bounds.
    world->setForceUpdateAllAabbs(false);
    // The filter also has to be set again, because it belongs to the pair cache that was just
    // made.
    world->getPairCache()->setOverlapFilterCallback(pairFilter.get());
}

PhysicsWorld::~PhysicsWorld() { RemoveAll(); }

// Bullet leaves sphere-box pairs to GJK and EPA by default, several times slower than the direct
// closest-point test; bills, zombies and pickups are spheres and the vehicles are boxes.
void PhysicsWorld::UseAnalyticSphereBox() {
    sphereBox = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    boxSphere = std::make_unique<btSphereBoxCollisionAlgorithm::CreateFunc>();
    // The algorithm wants the sphere first. Bullet looks up pairs by ordered shape types, so the
    // box-first order needs its own creator with the swap flag set.
    boxSphere->m_swapped = true;
    // The dispatcher keeps plain pointers to both creators, which is why they are members and not
    // locals.
    dispatcher->registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, sphereBox.get());
    dispatcher->registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, boxSphere.get());
}

void PhysicsWorld::Clear() {
    RemoveAll();
    BuildBulletWorld();
}

void PhysicsWorld::RemoveAll() {
    // Objects leave the Bullet world before their records are cleared, because the records own
    // them and the world would be left with dangling pointers. The flags skip objects that were
    // never added; a solid collider inside a compound has no object of its own and leaves with its
    // body.
    for (auto& collider : colliders)
        if (collider && collider->objectInWorld) world->removeCollisionObject(collider->object.get());
    for (auto& body : bodies)
        if (body && body->inWorld) world->removeRigidBody(body->rigid.get());
    bodies.clear();
    freeBodies.clear();
    colliders.clear();
    freeColliders.clear();
    liveBodies.clear();
    dirtyBodies.clear();
    retiredShapes.clear();
    tracker.Clear();
    collisionBegins.clear();
    // The broadphase tree's incremental stages and the solver's seed count the steps taken so far:
    // a run that stepped a different number of times (a frozen tutorial, say) would leave the next
    // world on the same seed stepping differently.
    broadphase->resetPool(dispatcher.get());
    solver->reset();
}

// Lookup ---------------------------------------------------------------------------------------

PhysicsWorld::BodyRecord* PhysicsWorld::FindBody(BodyId id) {
    // An index of kNone fails the size test, a freed slot is null, and a reused slot has another
    // serial: handle {3, 7} finds nothing once slot 3 holds serial 8.
    if (id.index >= bodies.size() || !bodies[id.index] || bodies[id.index]->serial != id.serial)
        return nullptr;
    return bodies[id.index].get();
}
const PhysicsWorld::BodyRecord* PhysicsWorld::FindBody(BodyId id) const {
    // The shared lookup changes nothing, so casting const away here is harmless.
    return const_cast<PhysicsWorld*>(this)->FindBody(id);
}
PhysicsWorld::ColliderRecord* PhysicsWorld::FindCollider(ColliderId id) {
    if (id.index >= colliders.size() || !colliders[id.index] || colliders[id.index]->serial != id.serial)
        return nullptr;
    return colliders[id.index].get();
}
const PhysicsWorld::ColliderRecord* PhysicsWorld::FindCollider(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->FindCollider(id);
}

// For calls where a dead handle is the caller's mistake; FindBody is the quiet lookup for handles
// that may have expired.
PhysicsWorld::BodyRecord* PhysicsWorld::Expect(BodyId id) {
    BodyRecord* body = FindBody(id);
    KORVEX_ASSERT(body, "physics: stale or invalid body handle " + std::to_string(id.index));
    return body;
}
const PhysicsWorld::BodyRecord* PhysicsWorld::Expect(BodyId id) const {
    return const_cast<PhysicsWorld*>(this)->Expect(id);
}

PhysicsWorld::ColliderRecord* PhysicsWorld::Expect(ColliderId id) {
    ColliderRecord* collider = FindCollider(id);
    KORVEX_ASSERT(collider, "physics: stale or invalid collider handle " + std::to_string(id.index));
    return collider;
}
const PhysicsWorld::ColliderRecord* PhysicsWorld::Expect(ColliderId id) const {
    return const_cast<PhysicsWorld*>(this)->Expect(id);
}

bool PhysicsWorld::IsValid(BodyId body) const { return FindBody(body) != nullptr; }
bool PhysicsWorld::IsValid(ColliderId collider) const { return FindCollider(collider) != nullptr; }

// A body counts once however many solid colliders its compound holds, while a trigger on it is an
// object of its own.
int PhysicsWorld::ObjectsInWorld() const { return world->getNumCollisionObjects(); }
int PhysicsWorld::BroadphasePairs() const {
    return broadphase->getOverlappingPairCache()->getNumOverlappingPairs();
}

// Step -----------------------------------------------------------------------------------------

void PhysicsWorld::Step(float seconds) {
    KORVEX_ASSERT(seconds > 0.0f, "physics: Step needs a positive duration");
    if (seconds <= 0.0f) return;
    // Pending body changes are applied first, because the next two calls read the rigid bodies'
    // velocities and transforms.
    FlushBodies();
    PrepareBodies();
    PlaceFollowers();
    // Variable-step form with one step: Bullet neither subdivides nor interpolates.
    world->stepSimulation(seconds, 0, seconds);
    // The solver can spin a body past its limit, so the limit is applied again before anyone reads
    // the result.
    ClampAngularVelocities();
    CollectContacts();
}

void PhysicsWorld::PrepareBodies() {
    // Clamping first makes the saved velocities the ones the solver really starts from.
    ClampAngularVelocities();
    for (uint32_t index : liveBodies) {
        BodyRecord& body = *bodies[index];
        // The solver overwrites these velocities, and a contact must report how fast the two sides
        // met, so they are saved for PreStepVelocityAt.
        body.preStepLinear = ToGlm(body.rigid->getLinearVelocity());
        body.preStepAngular = ToGlm(body.rigid->getAngularVelocity());
        // Bullet places a rigid body's origin at its centre of mass, the point that spin turns
        // about.
        body.preStepCenter = ToGlm(body.rigid->getWorldTransform().getOrigin());
    }
}

void PhysicsWorld::PlaceFollowers() {
    for (uint32_t index : liveBodies)
        for (uint32_t colliderIndex : bodies[index]->colliders) {
            ColliderRecord& collider = *colliders[colliderIndex];
            // A trigger on a body is a separate object that Bullet does not move with the body.
            // Solids in the compound have no object of their own and need nothing here.
            if (collider.objectInWorld) collider.object->setWorldTransform(ShapeWorldTransform(collider));
        }
}

void PhysicsWorld::ClampAngularVelocities() {
    for (uint32_t index : liveBodies) {
        BodyRecord& body = *bodies[index];
        // A kinematic body's motion is its owner's business and is not limited.
        if (body.kind != BodyKind::Dynamic) continue;
        btVector3 spin = body.rigid->getAngularVelocity();
        float speed = spin.length();
        // Scales the whole vector, so the axis is kept: a spin of (0,14,0) with a limit of 7 is
        // multiplied by 0.5 and becomes (0,7,0).
        if (speed > body.maxAngularVelocity && speed > 0.0f)
            body.rigid->setAngularVelocity(spin * (body.maxAngularVelocity / speed));
    }
}

ColliderId PhysicsWorld::ColliderOfObject(const btCollisionObject* object, int childIndex) const {
    uint32_t index = static_cast<uint32_t>(object->getUserIndex());
    // User index 1 is a slot in either `colliders` or `bodies`, and user index 2 tells which, so
    // it has to be checked before the slot is used.
    if (object->getUserIndex2() == kColliderObject) return {index, colliders[index]->serial};
    const BodyRecord& body = *bodies[index];
    // A body's object stands for many colliders, and the child index picks the one touched. An
    // index outside the table gives an invalid id, which both callers skip.
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < body.childColliders.size()) {
        uint32_t collider = body.childColliders[static_cast<size_t>(childIndex)];
        return {collider, colliders[collider]->serial};
    }
    return {};
}

glm::vec3 PhysicsWorld::PreStepVelocityAt(const btCollisionObject* object, const glm::vec3& point) const {
    uint32_t index = static_cast<uint32_t>(object->getUserIndex());
    // A collider with its own object may still ride on a body, in which case that body's motion
    // counts.
    uint32_t bodyIndex = object->getUserIndex2() == kBodyObject ? index : colliders[index]->body;
    if (bodyIndex == kNone) return glm::vec3(0.0f);  // static colliders carry no velocity
    const BodyRecord& body = *bodies[bodyIndex];
    // Velocity of a point on a turning body: with no linear velocity and a spin of (0,0,2), a
    // point 3 m along +X from the centre moves at (0,6,0).
    return body.preStepLinear + glm::cross(body.preStepAngular, point - body.preStepCenter);
}

void PhysicsWorld::CollectContacts() {
    tracker.BeginStep();
    collisionBegins.clear();
    int manifolds = dispatcher->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        // Colliders are resolved for each point and not once per manifold, because points on a
        // compound can name different children. A manifold without points adds nothing, so a pair
        // whose bounds merely overlap is not kept alive.
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            ColliderId id0 = ColliderOfObject(object0, point.m_index0);
            ColliderId id1 = ColliderOfObject(object1, point.m_index1);
            if (!id0.Valid() || !id1.Valid()) continue;
            const ColliderRecord& collider0 = *colliders[id0.index];
            const ColliderRecord& collider1 = *colliders[id1.index];
            auto outcome =
                tracker.Observe({id0, collider0.join, collider0.isTrigger},
                                {id1, collider1.join, collider1.isTrigger}, point.getDistance() <= 0.0f);
            // Trigger events are kept by the tracker itself. For a solid pair just the first
            // penetrating point gets past here; later points of the same pair return Continuing,
            // so a pair adds one contact however many points it has.
            if (outcome != ContactTracker::Outcome::SolidBegan) continue;

            CollisionContact contact;
            // The two surface points differ by the penetration depth, so their middle favours
            // neither side.
            contact.point = (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB())) * 0.5f;
            contact.normal = ToGlm(point.m_normalWorldOnB);  // from object1 toward object0
            contact.relativeVelocity =
                PreStepVelocityAt(object0, contact.point) - PreStepVelocityAt(object1, contact.point);
            contact.impulse = point.getAppliedImpulse();
            contact.a = id0;
            contact.b = id1;
            if (id0.index > id1.index) {  // the tracker's order: lower index first
                std::swap(contact.a, contact.b);
                // Swapping the ids reverses what "from b toward a" means, so both vectors flip
                // with them. If object0 is collider 9 and object1 is collider 4, a becomes 4 and
                // the normal must now point from 9 toward 4. The impulse is a plain amount along
                // the normal and keeps its sign.
                contact.normal = -contact.normal;
                contact.relativeVelocity = -contact.relativeVelocity;
            }
            collisionBegins.push_back(contact);
        }
    }
    // An emptied slot answers 0, the value for a collider out of the world, so a pair with a
    // destroyed collider is dropped without an exit.
    tracker.EndStep([this](uint32_t index) {
        return index < colliders.size() && colliders[index] ? colliders[index]->join : 0u;
    });
}

// Queries --------------------------------------------------------------------------------------

namespace {

// Bullet's nearest-hit callback with two additions: it filters by the pair bits and remembers
// which child of a compound was hit.
class ClosestHit : public btCollisionWorld::ClosestRayResultCallback {
public:
    ClosestHit(const btVector3& from, const btVector3& to, bool hitTriggers)
        : ClosestRayResultCallback(from, to), hitTriggers(hitTriggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        // Replaces Bullet's own group and mask test, since the groups here hold pair bits.
        // Kinematic and dynamic parts are hit like static ones.
        int group = proxy->m_collisionFilterGroup;
        if (group == 0) return false;
        return hitTriggers || (group & pair_bits::kTrigger) == 0;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound the shape info names the child hit.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    bool hitTriggers;
    int childIndex = -1;
};

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           RaycastHit& hit, bool hitTriggers) {
    float length = glm::length(direction);
    // A zero direction has no heading and would divide by zero below.
    if (length <= 0.0f || maxDistance <= 0.0f) return false;
    // A ray may be cast between steps, so pending body changes and the triggers riding on bodies
    // are brought up to date before the test.
    FlushBodies();
    PlaceFollowers();
    // The direction need not be unit length: (0,0,5) with a maxDistance of 20 ends 20 m along +Z.
    glm::vec3 end = origin + direction / length * maxDistance;
    ClosestHit callback(ToBt(origin), ToBt(end), hitTriggers);
    world->rayTest(ToBt(origin), ToBt(end), callback);
    if (!callback.hasHit()) return false;
    ColliderId collider = ColliderOfObject(callback.m_collisionObject, callback.childIndex);
    // The caller's hit is written only past this point, so a false result leaves it as it was.
    if (!collider.Valid()) return false;
    hit.collider = collider;
    hit.point = ToGlm(callback.m_hitPointWorld);
    hit.normal = glm::normalize(ToGlm(callback.m_hitNormalWorld));
    // The fraction runs from 0 at the origin to 1 at the ray's end: 0.25 of a 20 m ray is 5 m.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    return true;
}

}  // namespace korvex
