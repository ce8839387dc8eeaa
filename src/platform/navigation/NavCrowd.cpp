/*
 * Moves agents over a NavSurface with a Detour crowd, while its own slots keep what must outlive
 * that crowd: parameters, position, destination and the stopped flag. Callers hold ids that Find
 * resolves to slots; a slot with crowdIndex -1 is in use but has no place on the mesh. Setters
 * write to the slot first and then push the result to Detour through ApplyParams. Update checks
 * the surface before it moves anyone: a different mesh leads to Rebind, which builds a new crowd,
 * and a new version leads to Revalidate, which puts back only the agents that lost their ground.
 */
#include "platform/navigation/NavCrowd.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <limits>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/navigation/NavSurface.h"

namespace korvex {

namespace {
constexpr int kMaxCrowdAgents = 0xFFFE;  // ids keep the slot in 16 bits
constexpr uint32_t kSlotBits = 16;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr int kAllAreasFilter = 0;
// How far an agent looks for neighbours and shortcuts, in agent radii (Detour's usual choices).
constexpr float kCollisionQueryRadii = 8.0f;
constexpr float kPathOptimizationRadii = 30.0f;
constexpr uint32_t kShortcutStride = 4;

// Velocity sampling patterns for Low, Medium and High avoidance.
void SetAvoidancePresets(dtCrowd& crowd) {
    // Starts from a copy of Detour's own preset 0, so fields not set here keep its values. The
    // same copy is carried along: preset 1 differs from preset 0 only in depth.
    dtObstacleAvoidanceParams params = *crowd.getObstacleAvoidanceParams(0);
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &params);
    params.adaptiveDepth = 2;
    crowd.setObstacleAvoidanceParams(1, &params);
    params.adaptiveDivs = 7;
    params.adaptiveRings = 3;
    params.adaptiveDepth = 3;
    crowd.setObstacleAvoidanceParams(2, &params);
}

// The states between asking for a target and having a path. A failed request is not among them, so
// such an agent has neither a path nor a pending one, and its remaining distance is infinite.
bool IsPending(unsigned char targetState) {
    return targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

glm::vec3 ToVec(const float* v) { return {v[0], v[1], v[2]}; }
}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* p) const { dtFreeCrowd(p); }

NavCrowd::NavCrowd(NavSurface& navSurface, int maxAgentCount, float maxRadius)
    : surface(navSurface), maxAgents(maxAgentCount), maxAgentRadius(maxRadius) {
    KORVEX_ASSERT(maxAgents >= 1 && maxAgents <= kMaxCrowdAgents, "NavCrowd maxAgents must be 1..65534");
    KORVEX_ASSERT(maxAgentRadius > 0.0f, "NavCrowd maxAgentRadius must be positive");
    // Repeats the asserted limits as clamps, so that the sizes used below are in range even where
    // an assertion does not stop the program.
    maxAgents = std::clamp(maxAgents, 1, kMaxCrowdAgents);
    maxAgentRadius = std::max(maxAgentRadius, 0.01f);
    slots.resize(static_cast<size_t>(maxAgents));
    freeSlots.reserve(slots.size());
    // Pushed from the highest index down, so the lowest free slot is at the back and is handed out
    // first.
    for (size_t i = slots.size(); i-- > 0;) freeSlots.push_back(static_cast<uint32_t>(i));
    surface.Attach(this);
    Rebind();
}

NavCrowd::~NavCrowd() { surface.Detach(this); }

NavCrowd::Slot* NavCrowd::Find(NavAgentId id) {
    return const_cast<Slot*>(static_cast<const NavCrowd*>(this)->Find(id));
}

const NavCrowd::Slot* NavCrowd::Find(NavAgentId id) const {
    // Ids store the index plus one. Zero slot bits wrap round to a huge index here and fail the
    // range test.
    const uint32_t index = (id & kSlotMask) - 1;
    if (id == 0 || index >= slots.size()) return nullptr;
    const Slot& slot = slots[index];
    // The generation must match too, so an id kept after RemoveAgent does not resolve to the agent
    // that now uses the slot.
    return slot.used && slot.generation == (id >> kSlotBits) ? &slot : nullptr;
}

bool NavCrowd::Contains(NavAgentId id) const { return Find(id) != nullptr; }

const dtCrowdAgent* NavCrowd::DetourAgent(const Slot& slot) const {
    return crowd && slot.crowdIndex >= 0 ? crowd->getAgent(slot.crowdIndex) : nullptr;
}

void NavCrowd::ApplyParams(const Slot& slot) {
    // Off the mesh there is nothing to update. The slot already holds the new values, and Place
    // calls this again once the agent is on the mesh.
    if (!crowd || slot.crowdIndex < 0) return;
    const NavAgentParams& p = slot.params;
    dtCrowdAgentParams ap{};
    ap.radius = std::clamp(p.radius, 0.0f, maxAgentRadius);
    ap.height = std::max(p.height, 0.01f);
    ap.maxAcceleration = std::max(p.acceleration, 0.0f);
    // Stopping is a zero top speed: the agent brakes at its acceleration and keeps its path.
    ap.maxSpeed = slot.stopped ? 0.0f : std::max(p.speed, 0.0f);
    // Both ranges grow with the clamped radius: a radius of 0.5 looks 4 units around for
    // neighbours and up to 15 units ahead for shortcuts.
    ap.collisionQueryRange = ap.radius * kCollisionQueryRadii;
    ap.pathOptimizationRange = ap.radius * kPathOptimizationRadii;
    ap.separationWeight = std::max(p.separationWeight, 0.0f);
    // Visibility shortcuts are switched on in turns by Update.
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
    if (ap.separationWeight > 0.0f) ap.updateFlags |= DT_CROWD_SEPARATION;
    if (p.avoidance != NavAvoidance::None) {
        ap.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        // Presets are numbered from 0 while None uses no preset, hence the minus one.
        ap.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(p.avoidance) - 1);
    }
    ap.queryFilterType = kAllAreasFilter;
    crowd->updateAgentParameters(slot.crowdIndex, &ap);
}

bool NavCrowd::Place(Slot& slot, const glm::vec3& position) {
    // Stored before anything can fail, so that an agent that finds no mesh keeps this position and
    // is tried again from it when the mesh changes.
    slot.position = position;
    if (!crowd) return false;
    const dtNavMeshQuery* query = crowd->getNavMeshQuery();
    dtPolyRef ref = 0;
    glm::vec3 nearest = position;
    query->findNearestPoly(&position.x, &surface.Settings().queryHalfExtents.x,
                           crowd->getFilter(kAllAreasFilter), &ref, &nearest.x);
    if (ref == 0) return false;
    dtCrowdAgentParams ap{};
    ap.radius = std::min(slot.params.radius, maxAgentRadius);
    ap.height = slot.params.height;
    const int index = crowd->addAgent(&nearest.x, &ap);
    if (index < 0) return false;
    // The index has to be in the slot before ApplyParams, which returns early without it. That
    // call replaces the minimal parameters given to addAgent with the full set, including the
    // stopped state.
    slot.crowdIndex = index;
    slot.position = nearest;
    ApplyParams(slot);
    return true;
}

void NavCrowd::Unplace(Slot& slot) {
    if (const dtCrowdAgent* agent = DetourAgent(slot)) {
        // The position is read before the agent is removed, since the slot is the only place that
        // keeps it afterwards. Calling this on an unplaced slot changes nothing.
        slot.position = ToVec(agent->npos);
        crowd->removeAgent(slot.crowdIndex);
    }
    slot.crowdIndex = -1;
}

bool NavCrowd::RequestTarget(Slot& slot, const glm::vec3& target) {
    const dtCrowdAgent* agent = DetourAgent(slot);
    // Only an agent walking on the mesh can take a target; one that is off the mesh or on an
    // off-mesh link is refused.
    if (!agent || agent->state != DT_CROWDAGENT_STATE_WALKING) return false;
    dtPolyRef ref = 0;
    glm::vec3 snapped = target;
    crowd->getNavMeshQuery()->findNearestPoly(&target.x, &surface.Settings().queryHalfExtents.x,
                                              crowd->getFilter(kAllAreasFilter), &ref, &snapped.x);
    if (ref == 0 || !crowd->requestMoveTarget(slot.crowdIndex, ref, &snapped.x)) return false;
    // The destination is stored as snapped to the mesh, and only on success; a refused request
    // leaves the previous one in place. The path itself is worked out in later crowd updates, so
    // PathPending comes before HasPath.
    slot.destination = snapped;
    slot.hasDestination = true;
    return true;
}

NavAgentId NavCrowd::AddAgent(const glm::vec3& position, const NavAgentParams& params) {
    if (freeSlots.empty()) {
        // Reported once, so that spawning against a full crowd does not fill the log. The returned
        // 0 is an id that Find rejects.
        if (!reportedFull)
            Log::Write("NavCrowd: all " + std::to_string(maxAgents) +
                       " agent slots are taken; the new agent does not move (size the crowd for more)");
        reportedFull = true;
        return 0;
    }
    if (params.radius > maxAgentRadius)
        Log::Write("NavCrowd: agent radius " + std::to_string(params.radius) + " is over the crowd's limit " +
                   std::to_string(maxAgentRadius) + "; it is clamped");
    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    Slot& slot = slots[index];
    slot.used = true;
    slot.crowdIndex = -1;
    slot.params = params;
    slot.stopped = false;
    slot.hasDestination = false;
    slot.destination = position;
    // The result is ignored on purpose: without mesh nearby the agent still gets a valid id and
    // waits until Rebind, Revalidate or Warp can place it.
    Place(slot, position);
    ++agentCount;
    // The generation goes in the high 16 bits, the index plus one in the low 16. Slot 4 in
    // generation 3 gives 3 * 65536 + 5 = 196613.
    return (static_cast<uint32_t>(slot.generation) << kSlotBits) | (index + 1);
}

void NavCrowd::RemoveAgent(NavAgentId id) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::RemoveAgent: unknown or already removed agent");
    if (!slot) return;
    Unplace(*slot);
    slot->used = false;
    // Ends the life of every id given out for this slot so far. The counter wraps from 0xFFFF to
    // 1, skipping 0.
    slot->generation = static_cast<uint16_t>(slot->generation == 0xFFFF ? 1 : slot->generation + 1);
    // Keep the free stack ordered so that slot reuse does not depend on removal order.
    const auto index = static_cast<uint32_t>(slot - slots.data());
    // The list is in descending order, hence std::greater: returning 4 to {5, 3, 1} gives {5, 4,
    // 3, 1}, and 1 is still the next slot handed out.
    freeSlots.insert(std::upper_bound(freeSlots.begin(), freeSlots.end(), index, std::greater<>()), index);
    --agentCount;
}

bool NavCrowd::SetDestination(NavAgentId id, const glm::vec3& target) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::SetDestination: unknown agent");
    return slot && RequestTarget(*slot, target);
}

void NavCrowd::ResetPath(NavAgentId id) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::ResetPath: unknown agent");
    if (!slot) return;
    // Only the flag is cleared; Destination goes on returning the last target. Without the flag,
    // Rebind and Revalidate don't request the path again.
    slot->hasDestination = false;
    if (DetourAgent(*slot)) crowd->resetMoveTarget(slot->crowdIndex);
}

void NavCrowd::SetStopped(NavAgentId id, bool stopped) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::SetStopped: unknown agent");
    // An unchanged flag returns early, so calling this every frame costs no parameter update.
    if (!slot || slot->stopped == stopped) return;
    slot->stopped = stopped;
    ApplyParams(*slot);
}

bool NavCrowd::Warp(NavAgentId id, const glm::vec3& position) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::Warp: unknown agent");
    if (!slot) return false;
    if (slot->crowdIndex < 0) {
        // Off the mesh it waits at the new place and steps on as soon as there is mesh there.
        slot->hasDestination = false;
        return Place(*slot, position);
    }
    dtPolyRef ref = 0;
    glm::vec3 snapped = position;
    crowd->getNavMeshQuery()->findNearestPoly(&position.x, &surface.Settings().queryHalfExtents.x,
                                              crowd->getFilter(kAllAreasFilter), &ref, &snapped.x);
    // The mesh is searched before the agent is taken off, so a warp to a place without mesh fails
    // and leaves it where it was, path included.
    if (ref == 0) return false;
    // Removing and adding the agent drops its old corridor and velocity. The stopped flag and
    // parameters live in the slot and are applied again by Place.
    Unplace(*slot);
    slot->hasDestination = false;
    Place(*slot, position);
    return true;
}

void NavCrowd::SetSpeed(NavAgentId id, float speed) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::SetSpeed: unknown agent");
    if (!slot) return;
    slot->params.speed = speed;
    ApplyParams(*slot);
}

void NavCrowd::SetAcceleration(NavAgentId id, float acceleration) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "NavCrowd::SetAcceleration: unknown agent");
    if (!slot) return;
    slot->params.acceleration = acceleration;
    ApplyParams(*slot);
}

glm::vec3 NavCrowd::Position(NavAgentId id) const {
    const Slot* slot = Find(id);
    if (!slot) return glm::vec3(0.0f);
    const dtCrowdAgent* agent = DetourAgent(*slot);
    // Detour's position is the live one; the slot's copy is refreshed only when an agent is placed
    // or unplaced.
    return agent ? ToVec(agent->npos) : slot->position;
}

glm::vec3 NavCrowd::Velocity(NavAgentId id) const {
    const Slot* slot = Find(id);
    const dtCrowdAgent* agent = slot ? DetourAgent(*slot) : nullptr;
    return agent ? ToVec(agent->vel) : glm::vec3(0.0f);
}

glm::vec3 NavCrowd::Destination(NavAgentId id) const {
    const Slot* slot = Find(id);
    return slot ? slot->destination : glm::vec3(0.0f);
}

const NavAgentParams& NavCrowd::Params(NavAgentId id) const {
    // A static default gives unknown ids something valid to refer to, since the function returns a
    // reference.
    static const NavAgentParams kNone;
    const Slot* slot = Find(id);
    return slot ? slot->params : kNone;
}

bool NavCrowd::IsStopped(NavAgentId id) const {
    const Slot* slot = Find(id);
    return slot && slot->stopped;
}

bool NavCrowd::IsOnMesh(NavAgentId id) const {
    const Slot* slot = Find(id);
    const dtCrowdAgent* agent = slot ? DetourAgent(*slot) : nullptr;
    return agent && agent->state != DT_CROWDAGENT_STATE_INVALID;
}

bool NavCrowd::HasPath(NavAgentId id) const {
    const Slot* slot = Find(id);
    const dtCrowdAgent* agent = slot ? DetourAgent(*slot) : nullptr;
    return agent && slot->hasDestination && agent->targetState == DT_CROWDAGENT_TARGET_VALID;
}

bool NavCrowd::PathPending(NavAgentId id) const {
    const Slot* slot = Find(id);
    const dtCrowdAgent* agent = slot ? DetourAgent(*slot) : nullptr;
    return agent && slot->hasDestination && IsPending(agent->targetState);
}

float NavCrowd::RemainingDistance(NavAgentId id) const {
    constexpr float kUnknown = std::numeric_limits<float>::infinity();
    const Slot* slot = Find(id);
    // No destination counts as zero distance, while a destination without a ready path is
    // infinitely far. Callers can thus tell idle from still waiting.
    if (!slot || !slot->hasDestination) return 0.0f;
    const dtCrowdAgent* agent = DetourAgent(*slot);
    if (!agent || agent->targetState != DT_CROWDAGENT_TARGET_VALID) return kUnknown;
    const glm::vec3 position = ToVec(agent->npos);
    const int n = agent->ncorners;
    // With no corners computed yet, the straight line to the corridor's target stands in for the
    // path length.
    if (n == 0) return glm::distance(position, ToVec(agent->corridor.getTarget()));
    // The crowd keeps the next few corners; when the last of them is the path's end they are all of it.
    if (agent->cornerFlags[n - 1] & DT_STRAIGHTPATH_END) {
        float length = glm::distance(position, ToVec(&agent->cornerVerts[0]));
        for (int i = 1; i < n; ++i)
            length +=
                glm::distance(ToVec(&agent->cornerVerts[(i - 1) * 3]), ToVec(&agent->cornerVerts[i * 3]));
        return length;
    }
    const int polyCount = agent->corridor.getPathCount();
    // The corridor is longer than the corners the crowd keeps, so the whole path is straightened
    // here. The two extra entries make room for the start and end points. This allocates and
    // searches on each call, unlike the cases above.
    std::vector<glm::vec3> corners(static_cast<size_t>(polyCount) + 2);
    int count = 0;
    crowd->getNavMeshQuery()->findStraightPath(agent->npos, agent->corridor.getTarget(),
                                               agent->corridor.getPath(), polyCount, &corners[0].x, nullptr,
                                               nullptr, &count, static_cast<int>(corners.size()));
    corners.resize(static_cast<size_t>(count));
    corners.insert(corners.begin(), position);
    return PathLength(corners);
}

bool NavCrowd::Reached(NavAgentId id, float tolerance) const {
    // HasPath has to be tested first: without a destination the distance is 0 and would pass for
    // an arrival.
    return HasPath(id) && RemainingDistance(id) <= tolerance;
}

void NavCrowd::Update(float dt) {
    // Runs even when dt is zero, so a paused game still follows mesh changes. Rebind records the
    // version as well, so one change is not handled twice.
    if (surface.DetourMesh() != boundMesh)
        Rebind();
    else if (surface.Version() != seenVersion)
        Revalidate();
    if (!crowd || dt <= 0.0f) return;
    // Looking ahead for a straighter path is a raycast per agent: each agent does it every
    // kShortcutStride-th frame, which costs a quarter and still looks direct.
    const uint32_t turn = frame++ % kShortcutStride;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i].used || slots[i].crowdIndex < 0) continue;
        dtCrowdAgent* agent = crowd->getEditableAgent(slots[i].crowdIndex);
        // Written straight into Detour's copy of the flags. ApplyParams clears this bit again,
        // which costs an agent at most its current turn.
        if (i % kShortcutStride == turn)
            agent->params.updateFlags |= DT_CROWD_OPTIMIZE_VIS;
        else
            agent->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OPTIMIZE_VIS);
    }
    crowd->update(dt, nullptr);
}

void NavCrowd::OnMeshReplaced() { Rebind(); }

void NavCrowd::Rebind() {
    // Has to come before the old crowd is released, because Unplace reads the agents' last
    // positions from it.
    for (Slot& slot : slots)
        if (slot.used) Unplace(slot);
    crowd.reset();
    // Recorded before anything can fail. If the crowd can't be created, Update sees a known mesh
    // and does not try and log again each frame.
    boundMesh = surface.DetourMesh();
    seenVersion = surface.Version();
    if (!boundMesh) return;
    crowd.reset(dtAllocCrowd());
    if (!crowd || !crowd->init(maxAgents, maxAgentRadius, surface.DetourMesh())) {
        Log::Write("NavCrowd: could not create the crowd; agents stand still");
        crowd.reset();
        return;
    }
    SetAvoidancePresets(*crowd);
    dtQueryFilter* filter = crowd->getEditableFilter(kAllAreasFilter);
    // Accepts polygons with any flag set and excludes none, so the area types don't limit where
    // agents may walk. A polygon whose flags are 0 is still passed over.
    filter->setIncludeFlags(0xFFFF);
    filter->setExcludeFlags(0);
    for (Slot& slot : slots) {
        if (!slot.used) continue;
        // Paths belong to the old crowd, so each agent that found a place asks again for its
        // stored destination.
        if (Place(slot, slot.position) && slot.hasDestination) RequestTarget(slot, slot.destination);
    }
}

void NavCrowd::Revalidate() {
    seenVersion = surface.Version();
    if (!crowd) return;
    // Agents whose ground vanished (a cleared or rebuilt surface, an obstacle dropped on them)
    // are put back on whatever mesh is under them now.
    for (Slot& slot : slots) {
        if (!slot.used) continue;
        const dtCrowdAgent* agent = DetourAgent(slot);
        // Agents still on valid ground keep their corridor and velocity; only lost ones and those
        // never placed go on to be placed again.
        if (agent && agent->state != DT_CROWDAGENT_STATE_INVALID) continue;
        // Taken before Unplace, and from the slot when Detour has no agent for it, which is how
        // agents waiting off the mesh get their next try.
        const glm::vec3 position = agent ? ToVec(agent->npos) : slot.position;
        Unplace(slot);
        if (Place(slot, position) && slot.hasDestination) RequestTarget(slot, slot.destination);
    }
}

}  // namespace korvex
