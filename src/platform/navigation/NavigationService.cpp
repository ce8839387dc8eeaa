/*
 * Ties the navigation surface, its crowd and the registered components into one frame step.
 * Components sign on and off through raw pointers, so they must remove themselves before they die.
 * Building a surface detaches them, replaces surface and crowd, then attaches them again; Step
 * does nothing until both exist.
 */
#include "platform/navigation/NavigationService.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace korvex {

NavigationService& NavigationService::Get() {
    // Never destroyed: components torn down at exit may still sign off with it.
    static NavigationService* instance = new NavigationService();
    return *instance;
}

NavigationService::NavigationService() {
    HookIntoFrame();
    Engine::Get().AddResetHook([this] { Reset(); });
}

void NavigationService::HookIntoFrame() {
    Engine::Get().AddHook(FramePhase::PreUpdate, [this] { Step(Time::DeltaTime()); });
}

void NavigationService::Reset() {
    // The engine has destroyed every object (agents signed off) and cleared its frame hooks.
    crowd.reset();
    // Goes after the crowd, which was built on this surface.
    surface.reset();
    agents.clear();
    obstacles.clear();
    areas.clear();
    // The frame hook went with the others, so without this Step would stop running after a reset.
    HookIntoFrame();
}

void NavigationService::DropCrowdMembers() {
    // Members let go before the crowd is destroyed, so none keeps a link into the old one.
    for (NavMeshAgent* agent : agents) agent->ForgetCrowd();
    for (NavMeshObstacle* obstacle : obstacles) obstacle->ForgetSurface();
    crowd.reset();
}

NavSurface& NavigationService::BuildSurface(const NavGeometry& geometry, const NavBuildSettings& settings,
                                            int maxAgents, float maxAgentRadius) {
    DropCrowdMembers();
    surface = std::make_unique<NavSurface>(settings);
    surface->Build(geometry);
    crowd = std::make_unique<NavCrowd>(*surface, maxAgents, maxAgentRadius);
    // Obstacles are applied and flushed before agents join, so agents are placed on a mesh that
    // already accounts for them.
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Refresh(*surface);
    surface->FlushObstacles();
    for (NavMeshAgent* agent : agents) agent->JoinCrowd(*crowd);
    return *surface;
}

bool NavigationService::RebuildSurface() { return surface && surface->Rebuild(); }

void NavigationService::RemoveSurface() {
    DropCrowdMembers();
    surface.reset();
}

void NavigationService::Step(float dt) {
    if (!surface || !crowd) return;
    // Obstacle changes reach the mesh before the crowd moves on it, and agents read back results
    // after the crowd update, in the same frame.
    for (NavMeshObstacle* obstacle : obstacles) obstacle->Refresh(*surface);
    surface->Update();
    for (NavMeshAgent* agent : agents) agent->PushToCrowd(*crowd);
    crowd->Update(dt);
    for (NavMeshAgent* agent : agents) agent->PullFromCrowd(*crowd, dt);
}

void NavigationService::AddAgent(NavMeshAgent& agent) {
    agents.push_back(&agent);
    if (crowd) agent.JoinCrowd(*crowd);
}

void NavigationService::RemoveAgent(NavMeshAgent& agent) {
    // Leaving needs a live crowd; forgetting runs either way.
    if (crowd) agent.LeaveCrowd(*crowd);
    agent.ForgetCrowd();
    std::erase(agents, &agent);
}

void NavigationService::AddObstacle(NavMeshObstacle& obstacle) {
    obstacles.push_back(&obstacle);
    if (surface) obstacle.Refresh(*surface);
}

void NavigationService::RemoveObstacle(NavMeshObstacle& obstacle) {
    if (surface) obstacle.Uncarve(*surface);
    obstacle.ForgetSurface();
    std::erase(obstacles, &obstacle);
}

}  // namespace korvex

namespace korvex {

void NavigationService::AddSurfaceArea(NavMeshSurface& area) { areas.push_back(&area); }

void NavigationService::RemoveSurfaceArea(NavMeshSurface& area) { std::erase(areas, &area); }

}  // namespace korvex
