#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

class dtCrowd;
class dtNavMesh;
struct dtCrowdAgent;

namespace korvex {

class NavSurface;

/// How hard an agent works to steer around other agents; higher costs more per frame.
enum class NavAvoidance { None, Low, Medium, High };

/// What an agent is. Metres, seconds.
struct NavAgentParams {
    float radius = 0.5f;  // at most the crowd's `maxAgentRadius`
    float height = 2.0f;
    float speed = 3.5f;         // top speed, m/s
    float acceleration = 8.0f;  // m/s^2; also how hard it brakes
    NavAvoidance avoidance = NavAvoidance::Low;
    float separationWeight = 2.0f;  // how strongly agents keep apart; 0 lets them bunch
};

/// Names an agent of one crowd. 0 is no agent.
using NavAgentId = uint32_t;

/// Agents walking on one surface, steering around each other (DetourCrowd). Sized once: only the
/// agents that are awake should be in it. Call the surface's `Update` and then this one's each frame.
class NavCrowd {
public:
    /// `maxAgents` 1..65534; `maxAgentRadius` bounds every agent's radius (metres) and sizes the
    /// neighbour grid (cells of three times it).
    NavCrowd(NavSurface& surface, int maxAgents, float maxAgentRadius = 2.0f);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    int MaxAgents() const { return maxAgents; }
    int AgentCount() const { return agentCount; }
    NavSurface& Surface() const { return surface; }

    // --- Membership --------------------------------------------------------------------------
    /// Adds an agent at the mesh point nearest `position` (within the surface's query extents; if
    /// there is none it waits off the mesh). Returns 0, with one log line, when the crowd is full.
    NavAgentId AddAgent(const glm::vec3& position, const NavAgentParams& params);
    void RemoveAgent(NavAgentId id);
    /// True while `id` names an agent of this crowd.
    bool Contains(NavAgentId id) const;

    // --- Steering ----------------------------------------------------------------------------
    /// Heads for the mesh point nearest `target`. False when the target cannot be placed on the
    /// mesh or the agent is off it; the previous destination is then kept.
    bool SetDestination(NavAgentId id, const glm::vec3& target);
    /// Forgets the destination; the agent brakes to a halt.
    void ResetPath(NavAgentId id);
    /// A stopped agent brakes and waits, keeping its path; resuming goes on along it.
    void SetStopped(NavAgentId id, bool stopped);
    /// Moves the agent at once to the mesh point nearest `position`, dropping its path. False when
    /// there is no mesh there: an agent on the mesh then stays put, one off it waits at `position`.
    bool Warp(NavAgentId id, const glm::vec3& position);
    void SetSpeed(NavAgentId id, float speed);
    void SetAcceleration(NavAgentId id, float acceleration);

    // --- State -------------------------------------------------------------------------------
    glm::vec3 Position(NavAgentId id) const;
    glm::vec3 Velocity(NavAgentId id) const;
    /// The snapped destination last accepted by `SetDestination`.
    glm::vec3 Destination(NavAgentId id) const;
    const NavAgentParams& Params(NavAgentId id) const;
    bool IsStopped(NavAgentId id) const;
    bool IsOnMesh(NavAgentId id) const;
    /// True when it follows a computed path (also once arrived, until `ResetPath`).
    bool HasPath(NavAgentId id) const;
    /// True while the path to a new destination is still being searched.
    bool PathPending(NavAgentId id) const;
    /// Metres left along the path; 0 without a destination, infinity while the path is pending.
    float RemainingDistance(NavAgentId id) const;
    /// True once it has a path and is within `tolerance` metres of its end.
    bool Reached(NavAgentId id, float tolerance = 0.1f) const;

    /// Moves every agent by `dt` seconds.
    void Update(float dt);

private:
    friend class NavSurface;
    struct CrowdDeleter {
        void operator()(dtCrowd* p) const;
    };
    struct Slot {
        uint16_t generation = 1;
        bool used = false;
        int crowdIndex = -1;  // index in the Detour crowd; -1 while off the mesh or without one
        NavAgentParams params;
        bool stopped = false;
        bool hasDestination = false;
        glm::vec3 destination{0.0f};
        glm::vec3 position{0.0f};  // where it is while not in the Detour crowd
    };

    Slot* Find(NavAgentId id);
    const Slot* Find(NavAgentId id) const;
    const dtCrowdAgent* DetourAgent(const Slot& slot) const;
    void ApplyParams(const Slot& slot);
    bool Place(Slot& slot, const glm::vec3& position);
    void Unplace(Slot& slot);
    bool RequestTarget(Slot& slot, const glm::vec3& target);
    void OnMeshReplaced();
    void Rebind();
    void Revalidate();

    NavSurface& surface;
    int maxAgents;
    float maxAgentRadius;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    const dtNavMesh* boundMesh = nullptr;
    uint64_t seenVersion = 0;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;  // used as a stack, lowest index on top
    int agentCount = 0;
    uint32_t frame = 0;  // counts updates, to take turns at path shortcuts
    bool reportedFull = false;
};

}  // namespace korvex
