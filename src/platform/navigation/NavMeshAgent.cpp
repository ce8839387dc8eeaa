/*
 * Keeps an object's transform and its agent in the crowd in step. Enabling only registers the
 * component; `JoinCrowd` obtains the agent id, and while that is 0 the queries return fallback
 * values. `PushToCrowd` runs before the crowd moves and sends what differs from the `applied`
 * copy, then `PullFromCrowd` writes the result back. Both rely on `writtenVersion`, the transform
 * version after the component's own last write, to tell an outside move from their own.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

namespace {
// Below this horizontal speed the facing is left alone, so a braking agent does not spin.
constexpr float kMinTurnSpeed = 0.1f;
}  // namespace

// `separationWeight` keeps its default, as the component has no field for it. A parameter added
// here also needs a comparison in `PushToCrowd`, or changes to it in play go unnoticed.
NavAgentParams NavMeshAgent::CurrentParams() const {
    NavAgentParams p;
    p.radius = radius;
    p.height = height;
    p.speed = speed;
    p.acceleration = acceleration;
    p.avoidance = avoidance;
    return p;
}

void NavMeshAgent::OnEnable() {
    registered = true;
    NavigationService::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    if (!registered) return;
    registered = false;
    NavigationService::Get().RemoveAgent(*this);
}

// Covers destruction without a prior `OnDisable`; the flag keeps the removal from running twice.
NavMeshAgent::~NavMeshAgent() {
    if (registered) NavigationService::Get().RemoveAgent(*this);
}

void NavMeshAgent::JoinCrowd(NavCrowd& crowd) {
    // Recorded before joining, so the next `PushToCrowd` sees no difference and does not send the
    // same tuning again.
    applied = CurrentParams();
    appliedStopped = isStopped;
    crowdId = crowd.AddAgent(transform().Position(), applied);
    // A full crowd gives 0: the object stays where it is and has no agent.
    if (crowdId == 0) return;
    if (isStopped) crowd.SetStopped(crowdId, true);
    // The crowd snapped it onto the mesh; the object stands where the agent does.
    transform().SetPosition(crowd.Position(crowdId));
    // Must be read after `SetPosition`. An older version would look like an outside move, and the
    // next push would warp the agent and drop its path.
    writtenVersion = transform().Version();
}

void NavMeshAgent::LeaveCrowd(NavCrowd& crowd) {
    // The id may no longer name an agent of this crowd, so it is checked first and cleared in
    // either case.
    if (crowdId != 0 && crowd.Contains(crowdId)) crowd.RemoveAgent(crowdId);
    crowdId = 0;
}

void NavMeshAgent::PushToCrowd(NavCrowd& crowd) {
    if (crowdId == 0) return;
    const NavAgentParams wanted = CurrentParams();
    if (wanted.speed != applied.speed) crowd.SetSpeed(crowdId, wanted.speed);
    if (wanted.acceleration != applied.acceleration) crowd.SetAcceleration(crowdId, wanted.acceleration);
    if (wanted.radius != applied.radius || wanted.height != applied.height ||
        wanted.avoidance != applied.avoidance) {
        // Shape changes are rare: re-enter the crowd with the new shape where the agent stands.
        const bool hadDestination = HasPath() || PathPending();
        // Read while the old id is still valid; rejoining gives a new agent with no path, so the
        // destination is requested again below.
        const glm::vec3 destination = crowd.Destination(crowdId);
        LeaveCrowd(crowd);
        JoinCrowd(crowd);
        if (hadDestination && crowdId != 0) crowd.SetDestination(crowdId, destination);
    }
    applied = wanted;
    if (isStopped != appliedStopped) {
        crowd.SetStopped(crowdId, isStopped);
        appliedStopped = isStopped;
    }
    // The version is stored even if the warp fails, so a bad position is not retried every frame.
    // An agent on the mesh then stays put, and the next pull moves the object back to it.
    if (transform().Version() != writtenVersion) {
        crowd.Warp(crowdId, transform().Position());
        writtenVersion = transform().Version();
    }
}

void NavMeshAgent::PullFromCrowd(const NavCrowd& crowd, float dt) {
    // Off the mesh the transform is left alone, so moving the object from outside can still warp
    // the agent back on.
    if (crowdId == 0 || !crowd.IsOnMesh(crowdId)) return;
    Transform& t = transform();
    t.SetPosition(crowd.Position(crowdId));
    const glm::vec3 velocity = crowd.Velocity(crowdId);
    // Dropping the vertical part keeps the object upright when it walks up or down a slope.
    const glm::vec3 flat{velocity.x, 0.0f, velocity.z};
    if (angularSpeed > 0.0f && glm::length(flat) > kMinTurnSpeed) {
        const glm::quat current = t.Rotation();
        const glm::quat wanted = Transform::LookRotation(glm::normalize(flat));
        const float angle = glm::angle(glm::normalize(glm::inverse(current) * wanted));
        const float step = glm::radians(angularSpeed) * dt;
        // At 120 degrees/s and a `dt` of 0.02 s the step is 2.4 degrees, so for an angle of 90 the
        // blend factor is about 0.027. An angle of 0 takes the first branch, which avoids dividing
        // by zero.
        t.SetRotation(angle <= step ? wanted : glm::slerp(current, wanted, step / angle));
    }
    writtenVersion = t.Version();
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 && crowd->SetDestination(crowdId, target);
}

glm::vec3 NavMeshAgent::Destination() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 ? crowd->Destination(crowdId) : transform().Position();
}

void NavMeshAgent::ResetPath() {
    if (NavCrowd* crowd = NavigationService::Get().Crowd(); crowd && crowdId != 0) crowd->ResetPath(crowdId);
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavigationService& service = NavigationService::Get();
    NavCrowd* crowd = service.Crowd();
    if (crowd && crowdId != 0) {
        if (!crowd->Warp(crowdId, position)) return false;
        transform().SetPosition(crowd->Position(crowdId));
        // Marks the move as our own; otherwise the next `PushToCrowd` would warp again and drop
        // any path set since.
        writtenVersion = transform().Version();
        return true;
    }
    // Switched off: place the object so that it joins the crowd there.
    const NavSurface* surface = service.Surface();
    if (!surface) return false;
    const glm::vec3& reach = surface->Settings().queryHalfExtents;
    // The reach is the length from the centre of the query box to its corner: half extents of (1,
    // 2, 2) give 3 metres.
    const std::optional<glm::vec3> snapped = surface->SamplePosition(position, glm::length(reach));
    if (!snapped) return false;
    transform().SetPosition(*snapped);
    return true;
}

bool NavMeshAgent::IsOnNavMesh() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 && crowd->IsOnMesh(crowdId);
}

bool NavMeshAgent::HasPath() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 && crowd->HasPath(crowdId);
}

bool NavMeshAgent::PathPending() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 && crowd->PathPending(crowdId);
}

// Also 0 when there is no agent, so 0 alone does not mean arrival; `Reached` is false in that
// case.
float NavMeshAgent::RemainingDistance() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 ? crowd->RemainingDistance(crowdId) : 0.0f;
}

glm::vec3 NavMeshAgent::Velocity() const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 ? crowd->Velocity(crowdId) : glm::vec3(0.0f);
}

bool NavMeshAgent::Reached(float tolerance) const {
    const NavCrowd* crowd = NavigationService::Get().Crowd();
    return crowd && crowdId != 0 && crowd->Reached(crowdId, tolerance);
}

}  // namespace korvex
