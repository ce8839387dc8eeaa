#pragma once
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

// The records behind PhysicsWorld's handles. Private to the physics layer's implementation files.
namespace korvex {

namespace physics_detail {
constexpr uint32_t kNone = 0xFFFFFFFFu;
// User index 2 of a Bullet object says what its user index 1 names.
constexpr int kColliderObject = 0;
constexpr int kBodyObject = 1;
}  // namespace physics_detail

struct PhysicsWorld::BodyRecord {
    uint32_t serial = 0;
    BodyKind kind = BodyKind::Dynamic;
    float mass = 1.0f;
    bool useGravity = true;
    float maxAngularVelocity = 7.0f;
    bool freezeRotation = false;
    void* user = nullptr;
    bool enabled = false;
    bool inWorld = false;
    bool dirty = false;  // compound, mass or kind changed since the last rebuild (listed in dirtyBodies)
    glm::vec3 centerOfMass{0.0f};
    bool autoCenter = true;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<uint32_t> colliders;       // every attached collider
    std::vector<uint32_t> childColliders;  // compound child index -> collider
    glm::vec3 preStepLinear{0.0f};
    glm::vec3 preStepAngular{0.0f};
    glm::vec3 preStepCenter{0.0f};  // world
};

struct PhysicsWorld::ColliderRecord {
    uint32_t serial = 0;
    ColliderShape shapeKind = ColliderShape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    bool isTrigger = false;
    bool enabled = false;
    uint32_t body = physics_detail::kNone;
    Pose pose;
    glm::vec3 scale{1.0f};
    void* user = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;  // when not part of a body's compound
    bool live = false;                          // takes part in the world
    bool objectInWorld = false;
    uint32_t join = 0;  // new serial each time it becomes live

    bool OnBody() const { return body != physics_detail::kNone; }
    bool InCompound() const { return OnBody() && !isTrigger; }
};

}  // namespace korvex
