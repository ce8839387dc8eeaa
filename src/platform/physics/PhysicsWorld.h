#pragma once
#include <memory>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/ShapeQueries.h"

class btRigidBody;
class btTransform;
class btCompoundShape;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
struct btCollisionAlgorithmCreateFunc;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace korvex {

class PairFilter;
class ProxyPairCache;

/// A Bullet world of bodies and box/sphere colliders, stepped at a fixed rate by its owner.
///
/// - A collider without a body is static; its owner may still move it (SetColliderPose), which only
///   refreshes that collider's bounds. A body's solid colliders form its compound shape; its triggers
///   are separate objects that follow it. Triggers never push anything.
/// - A switched-off collider (or a body switched off with its colliders) is out of the world: it
///   costs nothing per step and reports nothing, not even an exit. Switching costs a broadphase
///   insertion or removal plus the collider's own pairs (see ProxyPairCache).
/// - Which pairs are computed at all: see PairWanted (PairFilter.h). Trigger enter and exit and
///   collision begin come from the contact manifolds of the step itself (see ContactTracker).
/// - Events of a step are read after `Step` until the next `Step`.
/// - Destroying through a stale handle is harmless; any other use of one is a mistake (asserts).
class PhysicsWorld {
public:
    static constexpr float kGravity = -9.81f;               // metres per second squared, along Y
    static constexpr float kDefaultFriction = 0.6f;         // Unity's default material
    static constexpr float kDefaultAngularDamping = 0.05f;  // Unity's default angular drag

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One fixed step of `seconds` (> 0), with no substeps; then computes this step's events.
    void Step(float seconds);
    /// Removes every body and collider and starts Bullet afresh, so the world then steps exactly as a
    /// new one; handles given out before become stale.
    void Clear();

    // Bodies ----------------------------------------------------------------------------------
    BodyId CreateBody(const BodySettings& settings);
    /// Its colliders stay, as static colliders at their last world pose.
    void DestroyBody(BodyId body);
    bool IsValid(BodyId body) const;
    /// A switched-off body and all its colliders are out of the world.
    void SetBodyEnabled(BodyId body, bool enabled);
    bool IsBodyEnabled(BodyId body) const;
    /// Teleports a dynamic body; a kinematic body moves there during the next step (and pushes).
    void SetBodyPose(BodyId body, const Pose& pose);
    /// Puts either kind of body there at once, with no motion derived from the jump.
    void TeleportBody(BodyId body, const Pose& pose);
    /// World pose of the body's frame.
    Pose BodyPose(BodyId body) const;
    void SetBodyKind(BodyId body, BodyKind kind);
    BodyKind Kind(BodyId body) const;
    /// Kilograms; a value <= 0 is data error: logged, and the smallest mass is used.
    void SetMass(BodyId body, float mass);
    float Mass(BodyId body) const;
    void SetUseGravity(BodyId body, bool useGravity);
    bool UseGravity(BodyId body) const;
    /// A frozen body keeps its rotation through every contact (as Unity's freezeRotation); setting
    /// its pose or angular velocity still turns it.
    void SetFreezeRotation(BodyId body, bool freeze);
    bool FreezeRotation(BodyId body) const;
    /// Radians per second; the solver's result is clamped to it each step.
    void SetMaxAngularVelocity(BodyId body, float radiansPerSecond);
    float MaxAngularVelocity(BodyId body) const;
    /// Metres per second, world.
    void SetLinearVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 LinearVelocity(BodyId body) const;
    /// Radians per second about world axes.
    void SetAngularVelocity(BodyId body, const glm::vec3& velocity);
    glm::vec3 AngularVelocity(BodyId body) const;
    /// Ignored by kinematic bodies, as in Unity.
    void AddForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Centre of mass in the body's frame. Set explicitly, it stays until ResetCenterOfMass.
    void SetCenterOfMass(BodyId body, const glm::vec3& local);
    /// Back to the automatic centre: the volume-weighted centre of the body's solid colliders.
    void ResetCenterOfMass(BodyId body);
    glm::vec3 CenterOfMass(BodyId body);
    void* BodyUser(BodyId body) const;
    /// The body's colliders, in attachment order.
    std::vector<ColliderId> CollidersOf(BodyId body) const;

    // Colliders -------------------------------------------------------------------------------
    ColliderId CreateCollider(const ColliderSettings& settings);
    void DestroyCollider(ColliderId collider);
    bool IsValid(ColliderId collider) const;
    void SetColliderEnabled(ColliderId collider, bool enabled);
    bool IsColliderEnabled(ColliderId collider) const;
    /// True while the collider takes part in the world (enabled, and its body too).
    bool IsInWorld(ColliderId collider) const;
    /// Static: world pose of its frame. On a body: pose relative to the body's frame.
    void SetColliderPose(ColliderId collider, const Pose& pose, const glm::vec3& scale);
    /// Moves the collider to another body (or none: static) with its pose in the new sense.
    void SetColliderBody(ColliderId collider, BodyId body, const Pose& pose, const glm::vec3& scale);
    BodyId ColliderBody(ColliderId collider) const;
    /// `size`: full extents before scale. Zero or negative extents are data errors: logged and clamped.
    void SetBox(ColliderId collider, const glm::vec3& center, const glm::vec3& size);
    /// `radius` before scale; zero or negative is a data error: logged and clamped.
    void SetSphere(ColliderId collider, const glm::vec3& center, float radius);
    void SetTrigger(ColliderId collider, bool isTrigger);
    /// Friction of a static collider's surface, >= 0 (a negative value is logged and taken as 0);
    /// a collider on a body keeps it for when it becomes static again.
    void SetColliderFriction(ColliderId collider, float friction);
    float ColliderFriction(ColliderId collider) const;
    bool IsTrigger(ColliderId collider) const;
    void* ColliderUser(ColliderId collider) const;
    /// The collider's shape in the world now (also when it is switched off).
    WorldShape ColliderWorldShape(ColliderId collider) const;

    // Queries ---------------------------------------------------------------------------------
    /// The point of the collider nearest to `position`; `position` itself when inside. Exact
    /// geometry; works for switched-off colliders too (at their last pose).
    glm::vec3 ClosestPoint(ColliderId collider, const glm::vec3& position) const;
    /// Nearest collider hit by the ray within `maxDistance` metres; `direction` need not be unit.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                 bool hitTriggers = false);

    // Events of the last step -----------------------------------------------------------------
    const std::vector<ContactPair>& TriggerEnters() const { return tracker.Enters(); }
    const std::vector<ContactPair>& TriggerExits() const { return tracker.Exits(); }
    const std::vector<CollisionContact>& CollisionBegins() const { return collisionBegins; }

    // Statistics ------------------------------------------------------------------------------
    int ObjectsInWorld() const;
    int BroadphasePairs() const;
    size_t ContactPairs() const { return tracker.PairCount(); }

private:
    struct BodyRecord;
    struct ColliderRecord;

    BodyRecord* FindBody(BodyId body);
    const BodyRecord* FindBody(BodyId body) const;
    ColliderRecord* FindCollider(ColliderId collider);
    const ColliderRecord* FindCollider(ColliderId collider) const;
    /// Like Find, but a stale handle is a caller's mistake: asserts (and the caller returns early).
    BodyRecord* Expect(BodyId body);
    const BodyRecord* Expect(BodyId body) const;
    ColliderRecord* Expect(ColliderId collider);
    const ColliderRecord* Expect(ColliderId collider) const;

    // Colliders (PhysicsWorldColliders.cpp)
    bool ShouldBeLive(const ColliderRecord& collider) const;
    /// Brings a collider's world membership in line with its own switch and its body's.
    void RefreshMembership(ColliderRecord& collider);
    void Join(ColliderRecord& collider);
    void Leave(ColliderRecord& collider);
    void AddStandalone(ColliderRecord& collider);
    void RemoveStandalone(ColliderRecord& collider);
    void RebuildShape(ColliderRecord& collider);
    int StandaloneGroup(const ColliderRecord& collider) const;
    /// World pose of the collider's frame.
    Pose ColliderFrame(const ColliderRecord& collider) const;
    btTransform ShapeWorldTransform(const ColliderRecord& collider) const;
    WorldShape ShapeOf(const ColliderRecord& collider) const;

    // Bodies (PhysicsWorldBodies.cpp)
    void MarkDirty(uint32_t bodyIndex);
    void RemoveBodyFromWorld(BodyRecord& body);
    /// Rebuilds the compounds and mass properties of bodies changed since the last step.
    void FlushBodies();
    void RebuildBody(uint32_t bodyIndex);
    void ApplyMassProperties(BodyRecord& body);
    Pose BodyFrameOf(const BodyRecord& body) const;
    void SetBodyFrame(BodyRecord& body, const Pose& frame, bool keepKinematicMotion);
    void DetachCollidersOf(BodyRecord& body);

    void BuildBulletWorld();
    void RemoveAll();
    void UseAnalyticSphereBox();
    // Step (PhysicsWorld.cpp)
    void PrepareBodies();
    void PlaceFollowers();
    void ClampAngularVelocities();
    void CollectContacts();
    ColliderId ColliderOfObject(const btCollisionObject* object, int childIndex) const;
    glm::vec3 PreStepVelocityAt(const btCollisionObject* object, const glm::vec3& point) const;

    std::unique_ptr<ProxyPairCache> pairCache;  // outlives the broadphase that uses it
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    // Bullet's analytic sphere-box test in both orders; outlive the dispatcher that points at them.
    std::unique_ptr<btCollisionAlgorithmCreateFunc> sphereBox;
    std::unique_ptr<btCollisionAlgorithmCreateFunc> boxSphere;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unique_ptr<PairFilter> pairFilter;
    std::unique_ptr<btCollisionShape> emptyShape;  // for bodies without solid colliders

    std::vector<std::unique_ptr<BodyRecord>> bodies;
    std::vector<uint32_t> freeBodies;
    std::vector<std::unique_ptr<ColliderRecord>> colliders;
    std::vector<uint32_t> freeColliders;
    std::vector<uint32_t> liveBodies;   // bodies in the world, for the per-step passes
    std::vector<uint32_t> dirtyBodies;  // bodies to rebuild before the next step or query
    // Shapes replaced or destroyed while a compound may still point at them; freed after the rebuild.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    uint32_t nextSerial = 1;  // shared by bodies, colliders and joins; never reused

    ContactTracker tracker;
    std::vector<CollisionContact> collisionBegins;
};

}  // namespace korvex
