#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace korvex {

/// Handle of a body in a PhysicsWorld. Stale once the body is destroyed (the serial no longer matches).
struct BodyId {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t index = kNone;
    uint32_t serial = 0;
    bool Valid() const { return index != kNone; }
    bool operator==(const BodyId&) const = default;
};

/// Handle of a collider in a PhysicsWorld. Stale once the collider is destroyed.
struct ColliderId {
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t index = kNone;
    uint32_t serial = 0;
    bool Valid() const { return index != kNone; }
    bool operator==(const ColliderId&) const = default;
};

enum class BodyKind {
    Dynamic,    // moved by the solver
    Kinematic,  // moved by its owner; pushes dynamic bodies, is never pushed
};

enum class ColliderShape { Box, Sphere };

/// How AddForce treats its vector (as Unity does).
enum class ForceMode {
    Force,           // newtons, spread over the next step
    Acceleration,    // metres per second squared, over the next step, mass ignored
    Impulse,         // newton seconds, at once
    VelocityChange,  // metres per second, at once, mass ignored
};

/// Position and rotation of a frame (metres).
struct Pose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BodySettings {
    BodyKind kind = BodyKind::Dynamic;
    float mass = 1.0f;  // kilograms, > 0
    bool useGravity = true;
    float maxAngularVelocity = 7.0f;  // radians per second
    bool freezeRotation = false;      // contacts never turn it; only its owner does
    Pose pose;                        // world pose of the body's own frame (its object's origin)
    bool enabled = true;              // in the world from the start
    void* user = nullptr;
};

struct ColliderSettings {
    ColliderShape shape = ColliderShape::Box;
    glm::vec3 center{0.0f};  // shape centre in the collider's frame, before scale
    glm::vec3 size{1.0f};    // box: full extents, before scale
    float radius = 0.5f;     // sphere: before scale (scaled by the largest scale component)
    bool isTrigger = false;
    /// Surface friction of a static collider, >= 0 (Bullet multiplies the two sides' values); a
    /// collider on a body takes the body's.
    float friction = 0.6f;  // PhysicsWorld::kDefaultFriction
    BodyId body;  // none: a static collider (it may still be moved by its owner)
    Pose pose;    // static: world pose of the collider's frame; on a body: relative to the body's frame
    glm::vec3 scale{1.0f};  // the frame's scale
    bool enabled = true;    // in the world from the start
    void* user = nullptr;
};

/// Two colliders whose overlap began or ended. `a` has the lower index.
struct ContactPair {
    ColliderId a;
    ColliderId b;
};

/// A solid contact between two colliders that began this step.
struct CollisionContact {
    ColliderId a;
    ColliderId b;
    glm::vec3 point{0.0f};               // world, first contact point (midway between the two surfaces)
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, points from b toward a
    glm::vec3 relativeVelocity{0.0f};    // velocity of a minus velocity of b at the point, before the step
    float impulse = 0.0f;                // newton seconds the solver applied at the point
};

/// An axis-aligned box in world space.
struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
};

struct RaycastHit {
    ColliderId collider;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;  // metres from the ray origin
};

}  // namespace korvex
