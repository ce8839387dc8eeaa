/*
 * Switches the surface tiles under an area on and off as its data is built or removed. Areas may
 * overlap, so a tile is suspended only after `TileWanted` has asked the areas listed by the
 * service. Removal acts at once, while building only queues tiles, so `HasData` can be true before
 * `IsBuilt` is.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/navigation/NavSurface.h"
#include "platform/navigation/NavigationService.h"

namespace korvex {

void NavMeshSurface::Awake() { hasData = bakedWithLevel; }

void NavMeshSurface::OnEnable() { NavigationService::Get().AddSurfaceArea(*this); }

void NavMeshSurface::OnDisable() { NavigationService::Get().RemoveSurfaceArea(*this); }

glm::vec3 NavMeshSurface::Min() const { return transform().Position() - size * 0.5f; }

glm::vec3 NavMeshSurface::Max() const { return transform().Position() + size * 0.5f; }

NavTileRange NavMeshSurface::Tiles() const {
    const NavSurface* surface = NavigationService::Get().Surface();
    return surface ? surface->TilesOver(Min(), Max()) : NavTileRange{};
}

bool NavMeshSurface::TileWanted(int tx, int tz) {
    bool underLevelArea = false;
    for (const NavMeshSurface* area : NavigationService::Get().SurfaceAreas()) {
        // Tile ranges are worked out afresh here, so an area that has moved counts where it is
        // now.
        if (!area->Tiles().Contains(tx, tz)) continue;
        if (area->hasData) return true;
        underLevelArea = underLevelArea || area->bakedWithLevel;
    }
    // Reached when no area over the tile holds data. One emptied baked area makes it unwanted;
    // under no area, or only under areas not baked with the level, it stays.
    return !underLevelArea;
}

bool NavMeshSurface::IsBuilt() const {
    const NavSurface* surface = NavigationService::Get().Surface();
    if (!hasData || !surface) return false;
    const NavTileRange tiles = Tiles();
    // Tile ranges include both ends: x0 = 2 and x1 = 4 cover three columns.
    for (int tz = tiles.z0; tz <= tiles.z1; ++tz)
        for (int tx = tiles.x0; tx <= tiles.x1; ++tx)
            if (!surface->IsTilePresent(tx, tz)) return false;
    return true;
}

void NavMeshSurface::RemoveData() {
    // Cleared before the release, because `TileWanted` reads this flag and would otherwise still
    // count this area as holding the tiles.
    hasData = false;
    ReleaseUnwanted(Tiles());
}

void NavMeshSurface::ReleaseUnwanted(const NavTileRange& tiles) {
    NavSurface* surface = NavigationService::Get().Surface();
    if (!surface) return;
    for (int tz = tiles.z0; tz <= tiles.z1; ++tz)
        for (int tx = tiles.x0; tx <= tiles.x1; ++tx)
            if (!TileWanted(tx, tz)) surface->SuspendTile(tx, tz);
}

void NavMeshSurface::BuildNavMesh() {
    // Set even without a surface, and before any tile is back, so that a neighbouring area emptied
    // meanwhile does not release shared tiles.
    hasData = true;
    NavSurface* surface = NavigationService::Get().Surface();
    if (!surface) return;
    const NavTileRange tiles = Tiles();
    for (int tz = tiles.z0; tz <= tiles.z1; ++tz)
        for (int tx = tiles.x0; tx <= tiles.x1; ++tx) surface->QueueRestoreTile(tx, tz);
}

}  // namespace korvex
