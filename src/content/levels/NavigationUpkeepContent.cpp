/*
 * Adds navigation data in three forms: a surface for a section, a separate surface baked on
 * demand, and route geometry for the vehicle. The on-demand surface is driven by two events that
 * share a count of running holds, so the last release clears it. The route geometry starts from
 * the zombies' geometry and settings, then gets extra solids and its own radius.
 */
#include "content/levels/NavigationUpkeepContent.h"

#include <memory>

#include "cells/components/EventListeners.h"
#include "content/GameCells.h"
#include "content/vehicles/VehicleTuning.h"
#include "levels/RebakeNavMeshes.h"
#include "levels/VehicleRoutes.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/navigation/NavMeshSurface.h"

namespace korvex {

namespace T = NavigationUpkeepTuning;

void AddSectionNavSurface(Transform& section) {
    GameObject* surface = GameObject::Create("Navigation Surface", &section);
    surface->AddComponent<NavMeshSurface>()->size = {T::kSectionSurfaceSize, 10.0f, T::kSectionSurfaceSize};
}

RebakeNavMeshes* BuildNavigationUpkeep(GameCells& cells, Transform* parent) {
    GameObject* upkeep = GameObject::Create("Navigation Upkeep", parent);
    auto* surface = upkeep->AddComponent<NavMeshSurface>();
    surface->size = {T::kRebakeSurfaceSize, 10.0f, T::kRebakeSurfaceSize};
    // Left out of the level's bake; its mesh comes with the first hold.
    surface->bakedWithLevel = false;
    auto* rebake = upkeep->AddComponent<RebakeNavMeshes>();
    rebake->navMeshSurface = surface;
    rebake->distanceToPlayerToRebuild = T::kDistanceToPlayerToRebuild;

    // Several chargers (and the boss) may hold it at once: it follows the newest and ends with the last.
    auto attacking = std::make_shared<int>(0);
    auto* started = upkeep->AddComponent<ScriptableEventListener>();
    started->m_event = &cells.navigationRebakeHeld;
    // The count sits in a shared_ptr because both lambdas change it after this function has
    // returned.
    started->OnInvoked.Add(rebake, [rebake, attacking] {
        ++*attacking;
        rebake->RebakeNavMeshNow();
    });
    auto* ended = upkeep->AddComponent<ScriptableEventListener>();
    ended->m_event = &cells.navigationRebakeReleased;
    ended->OnInvoked.Add(rebake, [rebake, attacking] {
        // Two holds and two releases go 2, 1, 0 and clear once. Testing for zero first keeps a
        // stray release from driving the count negative, after which a later clear would come too
        // early or not at all.
        if (*attacking > 0 && --*attacking == 0) rebake->ClearNavMesh();
    });
    return rebake;
}

VehicleRoutes* AddVehicleRoutes(GameObject& levelRoot, const NavGeometry& geometry,
                                const NavBuildSettings& zombieSettings, const GameObject* hub) {
    auto* routes = levelRoot.AddComponent<VehicleRoutes>();
    routes->geometry = geometry;
    if (hub)
        for (const BoxCollider* box : hub->GetComponentsInChildren<BoxCollider>(true)) {
            if (box->IsTrigger()) continue;
            const Transform& at = box->transform();
            // Size is a full extent in local units: a side of 4 under a scale of 2 becomes a
            // half-extent of 4.
            routes->geometry.AddBox(
                NavBox{at.TransformPoint(box->Center()), box->Size() * at.LossyScale() * 0.5f, at.Rotation()});
        }
    // A fence thinner than a voxel can fall between the voxels' centres and leave no mark: every
    // solid is at least a voxel thick on each side of its middle.
    for (NavBox& box : routes->geometry.boxes) box.halfExtents = glm::max(box.halfExtents, glm::vec3(zombieSettings.cellSize));
    // Copied whole before the radius is replaced; the other way round, the zombies' radius would
    // overwrite the vehicle's.
    routes->settings = zombieSettings;
    routes->settings.agentRadius = VehicleTuning::kNavigationRadius;
    return routes;
}

}  // namespace korvex
