#include "levels/RebakeNavMeshes.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationService.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"

namespace korvex {

namespace {

template <class T>
bool Holds(const std::vector<Ref<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const Ref<T>& entry) { return entry.Get() == item; });
}

bool Alive(const ZombieController* zombie) { return zombie && !zombie->dead && !zombie->IsBeingDestroyed(); }

}  // namespace

bool RebakeNavMeshes::Active() const { return navMeshSurface && navMeshSurface->HasData(); }

void RebakeNavMeshes::RebakeNavMeshNow() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle || !navMeshSurface) return;
    const glm::vec3 at = vehicle->transform().Position();
    const NavTileRange before = navMeshSurface->HasData() ? navMeshSurface->Tiles() : NavTileRange{};
    transform().SetPosition(at);
    // Built before the sections are emptied: the tiles around the vehicle then never leave the mesh,
    // so the zombies already running there keep their footing. A moved patch gives up its old tiles.
    navMeshSurface->BuildNavMesh();
    NavMeshSurface::ReleaseUnwanted(before);
    EmptySurfacesNearVehicle(at);
    sendZombies.Stop();
    sendZombies = StartSequence(SendZombiesWhenBuilt());
}

void RebakeNavMeshes::EmptySurfacesNearVehicle(const glm::vec3& vehicle) {
    // Zombies killed since an earlier rebake are not sent again.
    std::erase_if(zombiesInArea, [](const Ref<ZombieController>& zombie) { return !Alive(zombie.Get()); });
    // A copy: emptying does not change the list, but a surface switched off meanwhile might.
    const std::vector<NavMeshSurface*> surfaces = NavigationService::Get().SurfaceAreas();
    for (NavMeshSurface* surface : surfaces) {
        if (surface == navMeshSurface) continue;
        if (!(glm::distance(surface->transform().Position(), vehicle) < distanceToPlayerToRebuild)) continue;
        surface->RemoveData();
        if (!Holds(navMeshSurfaces, surface)) navMeshSurfaces.emplace_back(surface);
        AddZombiesOf(*surface);
    }
}

void RebakeNavMeshes::AddZombiesOf(const NavMeshSurface& surface) {
    const Transform* parent = surface.transform().Parent();
    if (!parent) return;
    const Transform* container = parent->Find(kCharacterContainer);
    if (!container) return;
    for (ZombieController* zombie : container->gameObject().GetComponentsInChildren<ZombieController>(true))
        if (Alive(zombie) && !Holds(zombiesInArea, zombie)) zombiesInArea.emplace_back(zombie);
}

Sequence RebakeNavMeshes::SendZombiesWhenBuilt() {
    while (navMeshSurface && navMeshSurface->HasData() && !navMeshSurface->IsBuilt()) co_await WaitNextFrame{};
    if (!Active()) co_return;
    std::erase_if(zombiesInArea, [](const Ref<ZombieController>& zombie) { return !Alive(zombie.Get()); });
    // A copy: an attack check may kill nothing, but keep the walk safe from any list change.
    const std::vector<Ref<ZombieController>> zombies = zombiesInArea;
    for (const Ref<ZombieController>& zombie : zombies)
        if (ZombieController* live = zombie.Get(); Alive(live)) live->CheckAttackPlayer();
}

void RebakeNavMeshes::ClearNavMesh() {
    if (!Active()) return;
    sendZombies.Stop();
    navMeshSurface->RemoveData();
    for (const Ref<NavMeshSurface>& surface : navMeshSurfaces)
        if (NavMeshSurface* live = surface.Get()) live->BuildNavMesh();
    navMeshSurfaces.clear();
    for (const Ref<ZombieController>& zombie : zombiesInArea)
        if (ZombieController* live = zombie.Get(); Alive(live)) live->ResetZombie();
    zombiesInArea.clear();
}

void RebakeNavMeshes::RequiredReferences(ReferenceCheck& check) const {
    check.Require("navMeshSurface", navMeshSurface);
}

}  // namespace korvex
