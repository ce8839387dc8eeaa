// NavSurface: tiles taken out of the mesh and put back from their kept layers.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/navigation/NavSurface.h"

namespace korvex {

namespace {
constexpr int kMaxTileLayers = NavTileBuilder::kMaxLayersPerTile;
}  // namespace

// Packs x into the high and z into the low 32 bits: (2, 3) gives 0x0000000200000003. The cast to
// 32 bits first keeps a negative z from spilling into x. RestoreTiles unpacks it again.
uint64_t NavSurface::TileKey(int tx, int tz) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(tx)) << 32) | static_cast<uint32_t>(tz);
}

NavTileRange NavSurface::TilesOver(const glm::vec3& min, const glm::vec3& max) const {
    if (!hasData || grid.tilesX <= 0 || grid.tilesZ <= 0) return {};
    const auto tileOf = [&](float v, float origin) {
        return static_cast<int>(std::floor((v - origin) / grid.tileWorldSize));
    };
    NavTileRange range{tileOf(std::min(min.x, max.x), grid.origin.x), tileOf(std::min(min.z, max.z), grid.origin.z),
                       tileOf(std::max(min.x, max.x), grid.origin.x), tileOf(std::max(min.z, max.z), grid.origin.z)};
    // An area wholly off the grid covers no tile; one that reaches onto it is clamped.
    if (range.x1 < 0 || range.z1 < 0 || range.x0 >= grid.tilesX || range.z0 >= grid.tilesZ) return {};
    range.x0 = std::max(range.x0, 0);
    range.z0 = std::max(range.z0, 0);
    range.x1 = std::min(range.x1, grid.tilesX - 1);
    range.z1 = std::min(range.z1, grid.tilesZ - 1);
    return range;
}

// A grid tile without any floor counts as present too, as only suspension is checked.
bool NavSurface::IsTilePresent(int tx, int tz) const {
    if (!hasData || tx < 0 || tz < 0 || tx >= grid.tilesX || tz >= grid.tilesZ) return false;
    return !suspended.contains(TileKey(tx, tz));
}

void NavSurface::SuspendTile(int tx, int tz) {
    if (!cache || !mesh || tx < 0 || tz < 0 || tx >= grid.tilesX || tz >= grid.tilesZ) return;
    const uint64_t key = TileKey(tx, tz);
    // Done before the early return, so suspending an already suspended tile still cancels its
    // queued restore.
    std::erase(restoreQueue, key);
    if (suspended.contains(key)) return;
    // The entry is made even when the column has no layers, because its key is what marks the tile
    // as suspended.
    std::vector<std::vector<unsigned char>>& kept = suspended[key];
    dtCompressedTileRef layers[kMaxTileLayers];
    const int layerCount = cache->getTilesAt(tx, tz, layers, kMaxTileLayers);
    for (int i = 0; i < layerCount; ++i) {
        const dtCompressedTile* layer = cache->getTileByRef(layers[i]);
        if (!layer || !layer->data || layer->dataSize <= 0) continue;
        // Copied because RemoveTilesAt below makes the cache free the original bytes.
        kept.emplace_back(layer->data, layer->data + layer->dataSize);
    }
    RemoveTilesAt(tx, tz);
    ++version;
}

void NavSurface::QueueRestoreTile(int tx, int tz) {
    const uint64_t key = TileKey(tx, tz);
    if (!suspended.contains(key)) return;
    // A tile waits in the queue at most once, keeping its first place.
    if (std::find(restoreQueue.begin(), restoreQueue.end(), key) != restoreQueue.end()) return;
    restoreQueue.push_back(key);
}

void NavSurface::RestoreTiles(int maxTiles) {
    for (int done = 0; done < maxTiles && !restoreQueue.empty(); ++done) {
        const uint64_t key = restoreQueue.front();
        restoreQueue.pop_front();
        const auto found = suspended.find(key);
        // A key without a kept entry is dropped, but still uses up one of maxTiles.
        if (found == suspended.end() || !cache || !mesh) continue;
        const int tx = static_cast<int>(static_cast<uint32_t>(key >> 32));
        const int tz = static_cast<int>(static_cast<uint32_t>(key & 0xFFFFFFFFu));
        for (const std::vector<unsigned char>& layer : found->second) {
            // The tile cache frees what it is given, so it gets its own copy of the kept bytes.
            auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(layer.size()), DT_ALLOC_PERM));
            if (!data) continue;
            std::memcpy(data, layer.data(), layer.size());
            // On success the cache takes over the copy; on failure it must be freed here.
            if (dtStatusFailed(cache->addTile(data, static_cast<int>(layer.size()), DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                dtFree(data);
        }
        suspended.erase(found);
        cache->buildNavMeshTilesAt(tx, tz, mesh.get());
        ++version;
        // The restored layers have new references, so the build above left out the obstacles
        // already in the cache. They are cut again at once, before the next tile.
        RecutObstaclesOver(tx, tz, tx, tz);
    }
}

void NavSurface::FlushRestores() {
    while (!restoreQueue.empty()) RestoreTiles(static_cast<int>(restoreQueue.size()));
}

void NavSurface::RecutObstaclesOver(int x0, int z0, int x1, int z1) {
    const float pad = settings.agentRadius;
    const glm::vec2 areaMin{grid.origin.x + static_cast<float>(x0) * grid.tileWorldSize - pad,
                            grid.origin.z + static_cast<float>(z0) * grid.tileWorldSize - pad};
    const glm::vec2 areaMax{grid.origin.x + static_cast<float>(x1 + 1) * grid.tileWorldSize + pad,
                            grid.origin.z + static_cast<float>(z1 + 1) * grid.tileWorldSize + pad};
    bool moved = false;
    for (auto& [id, record] : obstacles) {
        const NavObstacle& o = record.shape;
        // A box counts as the circle around its footprint, which covers any yaw: half extents 3
        // and 4 give a reach of 5.
        const float reach = o.shape == NavObstacle::Shape::Cylinder
                                ? o.radius
                                : glm::length(glm::vec2(o.halfExtents.x, o.halfExtents.z));
        const bool overlaps = o.center.x + reach >= areaMin.x && o.center.x - reach <= areaMax.x &&
                              o.center.z + reach >= areaMin.y && o.center.z - reach <= areaMax.y;
        // With cacheRef 0 the cache holds no cut to replace.
        if (overlaps && record.cacheRef != 0) {
            // Passing the record's own shape just queues a removal and an add. No map entry is
            // added or erased, so the loop stays valid.
            MoveObstacle(id, o);
            moved = true;
        }
    }
    // Applies the whole queue, including unrelated changes that were waiting.
    if (moved) FlushObstacles();
}

}  // namespace korvex
