#pragma once
#include <glm/glm.hpp>

namespace korvex {

class Collider;
class GameObject;
class Rigidbody;

/// What OnCollisionEnter receives: a solid contact that began this physics step, seen from the
/// receiving object. Valid during the call only.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    GameObject* gameObject = nullptr;    // the other collider's object
    Rigidbody* rigidbody = nullptr;      // the other collider's body, or nullptr when it is static
    glm::vec3 point{0.0f};               // world, the first contact point
    glm::vec3 normal{0.0f, 1.0f, 0.0f};  // unit, from the other collider toward the receiver
    glm::vec3 relativeVelocity{0.0f};  // receiver's velocity minus the other's at the point, before the step
    glm::vec3 impulse{0.0f};           // newton seconds the solver applied to the receiver at the point
};

}  // namespace korvex
