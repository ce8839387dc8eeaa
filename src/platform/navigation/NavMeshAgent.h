#pragma once
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/Component.h"
#include "platform/navigation/NavCrowd.h"

namespace korvex {

/// Walks its object over the navigation surface as a member of the crowd. While the component or
/// its object is switched off it is out of the crowd and costs nothing. Each frame, after the
/// crowd moves, the agent's position is written into the transform; moving the transform by other
/// means warps the agent there.
class NavMeshAgent : public Component {
public:
    // Authored tuning; changes take effect at the next navigation step (start of the next frame).
    float speed = 3.5f;           // m/s
    float acceleration = 8.0f;    // m/s^2; also its braking
    float angularSpeed = 120.0f;  // degrees/s the object turns to face its motion; 0 keeps its rotation
    float radius = 0.5f;          // metres, at most the crowd's agent radius limit
    float height = 2.0f;          // metres
    NavAvoidance avoidance = NavAvoidance::Low;
    /// True: brake and wait, keeping the path; false goes on along it.
    bool isStopped = false;

    /// Heads for the mesh point nearest `target`. False when the agent is not on the mesh or the
    /// target cannot be placed on it; the previous destination is kept.
    bool SetDestination(const glm::vec3& target);
    /// The snapped destination last accepted.
    glm::vec3 Destination() const;
    /// Drops the destination; the agent brakes.
    void ResetPath();
    /// Moves the agent (and its object) at once to the mesh point nearest `position`, dropping its
    /// path. Also works while switched off. False, nothing moved, when there is no mesh there.
    bool Warp(const glm::vec3& position);

    bool IsOnNavMesh() const;
    bool HasPath() const;
    bool PathPending() const;
    /// Metres left along the path; 0 without a destination, infinity while pending.
    float RemainingDistance() const;
    /// m/s, world space.
    glm::vec3 Velocity() const;
    /// True once it has a path and is within `tolerance` metres of its end.
    bool Reached(float tolerance = 0.1f) const;

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshAgent() override;

    // Used by the navigation service.
    NavAgentId CrowdId() const { return crowdId; }
    void JoinCrowd(NavCrowd& crowd);
    void LeaveCrowd(NavCrowd& crowd);
    void ForgetCrowd() { crowdId = 0; }
    /// Before the crowd moves: hands over tuning changes and warps after outside moves.
    void PushToCrowd(NavCrowd& crowd);
    /// After the crowd moved: writes position (and facing) into the transform.
    void PullFromCrowd(const NavCrowd& crowd, float dt);

private:
    NavAgentParams CurrentParams() const;

    NavAgentId crowdId = 0;
    NavAgentParams applied;  // what the crowd holds
    bool appliedStopped = false;
    uint64_t writtenVersion = 0;  // transform version after our last write
    bool registered = false;
};

}  // namespace korvex
