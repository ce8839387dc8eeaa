#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavTypes.h"

namespace korvex {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

/// The engine's navigation: the current level's surface and the crowd walking on it. Each frame,
/// before Update, it applies obstacle changes, moves the crowd and writes agents' positions into
/// their transforms. `Engine::Reset` empties it.
class NavigationService {
public:
    /// Crowd slots when the level does not say: enough for every zombie a level wakes at once.
    static constexpr int kDefaultMaxAgents = 1024;
    /// Largest agent radius the crowd accepts, metres.
    static constexpr float kDefaultMaxAgentRadius = 2.0f;

    static NavigationService& Get();

    /// Builds the level's surface from `geometry`, replacing any previous surface and crowd, with a
    /// crowd of `maxAgents` slots. Agents and obstacles already switched on join at once. Returns
    /// the surface (empty, with one log line, when the geometry holds no ground).
    NavSurface& BuildSurface(const NavGeometry& geometry, const NavBuildSettings& settings = {},
                             int maxAgents = kDefaultMaxAgents,
                             float maxAgentRadius = kDefaultMaxAgentRadius);
    /// Rebuilds the current surface from its (edited) geometry; false without a surface.
    bool RebuildSurface();
    /// Drops the surface and the crowd; agents wait off the mesh until the next `BuildSurface`.
    void RemoveSurface();

    NavSurface* Surface() const { return surface.get(); }
    NavCrowd* Crowd() const { return crowd.get(); }

    /// One navigation step of `dt` seconds; the frame hook calls it with the frame's game time.
    void Step(float dt);

    // Used by the components as they switch on and off.
    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    size_t AgentCount() const { return agents.size(); }
    void AddSurfaceArea(NavMeshSurface& area);
    void RemoveSurfaceArea(NavMeshSurface& area);
    /// The navigation surface areas of the scene that are switched on, in switch-on order.
    const std::vector<NavMeshSurface*>& SurfaceAreas() const { return areas; }

private:
    NavigationService();
    void Reset();
    void HookIntoFrame();
    void DropCrowdMembers();

    std::unique_ptr<NavSurface> surface;
    std::unique_ptr<NavCrowd> crowd;          // declared after the surface: goes first
    std::vector<NavMeshAgent*> agents;        // switched on, in switch-on order
    std::vector<NavMeshObstacle*> obstacles;  // switched on
    std::vector<NavMeshSurface*> areas;       // switched on
};

}  // namespace korvex
