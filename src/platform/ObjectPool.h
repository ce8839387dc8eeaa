#pragma once
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Object.h"

namespace korvex {

class GameObject;
class Scene;
class Transform;

/// Reuses instances of templates. Idle instances are inactive children of a hidden root that belongs to
/// no loaded scene, so they survive scene loads; a taken instance belongs to the scene of its parent, or
/// to the scene being built / the active scene, and goes with that scene. Objects the pool made but that
/// others destroyed are forgotten silently. Reached through `Engine::Get().Pool()`.
class ObjectPool {
public:
    ObjectPool();
    ~ObjectPool();
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    /// An instance of `templatePath` at the world pose, under `parent`, active. Reuses an idle instance
    /// (which gets OnEnable again, not Awake) or instantiates one. A missing template: nullptr, with the
    /// registry's log line.
    GameObject* Take(const std::string& templatePath, const glm::vec3& position,
                     const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                     Transform* parent = nullptr);
    /// Deactivates the object now and keeps it for reuse. Returning an idle instance again does nothing;
    /// an object the pool did not make is logged and destroyed.
    void Return(GameObject* object);
    /// Returns the object after `delaySeconds` of game time (at once when 0 or less), unless it has been
    /// returned, or returned and taken again, meanwhile.
    void Return(GameObject* object, float delaySeconds);
    /// Makes idle instances until `templatePath` has at least `count`. They wake on their first Take.
    void Prewarm(const std::string& templatePath, int count);

    /// Idle instances of `templatePath` ready for reuse.
    int IdleCount(const std::string& templatePath) const;
    /// True for a live object the pool made (idle or taken).
    bool Owns(const GameObject* object) const;
    /// Forgets every instance and pending return, and destroys the hidden objects (engine reset).
    void Clear();

private:
    struct Member {
        Ref<GameObject> object;
        uint32_t templateIndex = 0;
        uint32_t generation = 0;  // grows at every take and return; delayed returns compare it
        bool idle = false;
    };
    struct Idle {
        Ref<GameObject> object;
        uint64_t instanceId = 0;
    };
    struct DelayedReturn {
        double due = 0.0;
        uint64_t order = 0;
        Ref<GameObject> object;
        uint64_t instanceId = 0;
        uint32_t generation = 0;
        bool operator>(const DelayedReturn& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };

    uint32_t TemplateIndex(const std::string& templatePath);
    /// Pops live idle instances of the template; nullptr when none is left.
    GameObject* PopIdle(uint32_t templateIndex);
    void Release(GameObject& object, Member& member);
    void Place(GameObject& object, const glm::vec3& position, const glm::quat& rotation, Transform* parent);
    GameObject& Root();
    /// An inactive object in the scene that parentless new objects go into, to carry objects there.
    void ReturnDue();
    void SweepMembers();
    void CheckInvariants() const;

    Ref<GameObject> root;
    std::unordered_map<std::string, uint32_t> templateIndices;
    std::vector<std::vector<Idle>> idle;           // per template index, newest last
    std::unordered_map<uint64_t, Member> members;  // by instance id
    size_t sweepAt = 64;
    std::priority_queue<DelayedReturn, std::vector<DelayedReturn>, std::greater<DelayedReturn>> delayed;
    uint64_t delayedOrder = 0;
    uint64_t hookId = 0;
};

}  // namespace korvex
