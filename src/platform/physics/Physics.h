#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/physics/PhysicsWorld.h"

namespace korvex {

class Collider;
class Rigidbody;

/// The engine's physics service: one PhysicsWorld for the running game, kept in step with the
/// Rigidbody and Collider components. Once a physics component is switched on, the engine's
/// PhysicsStep hook runs `Step` every fixed step: moved transforms and kinematic bodies are pushed,
/// the world steps, dynamic bodies write their transforms, then trigger exits, trigger enters and
/// collision begins are dispatched to both objects of each pair. Engine::Reset clears it.
class Physics {
public:
    struct Hit {
        Collider* collider = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f, 1.0f, 0.0f};
        float distance = 0.0f;  // metres
    };

    static Physics& Get();
    PhysicsWorld& World() { return world; }

    /// One physics step of `seconds` with its callbacks.
    void Step(float seconds);
    /// Nearest collider on the ray within `maxDistance` metres; triggers only on request.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, Hit& hit,
                        bool hitTriggers = false);

    // For the components.
    void AddBody(Rigidbody* body);
    void RemoveBody(Rigidbody* body);
    void AddStatic(Collider* collider);
    void RemoveStatic(Collider* collider);
    size_t LiveStaticCount() const { return statics.size(); }

private:
    Physics();
    void Reset();
    void EnsureHooks();
    void PushTransforms();
    void PullBodies();
    void Dispatch();
    Collider* Live(ColliderId id);

    PhysicsWorld world;
    std::vector<Rigidbody*> bodies;      // switched on
    std::vector<Collider*> statics;      // switched on, without a body
    std::vector<Rigidbody*> writeOrder;  // scratch for PullBodies
    uint64_t stepHook = 0;
    uint64_t interpolationHook = 0;
    bool dispatching = false;
};

}  // namespace korvex
