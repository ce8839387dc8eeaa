/*
 * Turns level geometry into a tiled Detour navigation mesh and keeps cutting run-time obstacles
 * out of it. A build voxelises the geometry into compressed layers, stores them in a tile cache,
 * and lets the cache make the mesh polygons from them. Obstacle calls just edit a record and queue
 * a request; pumping then feeds the queue to the cache in small batches and rebuilds the touched
 * tiles step by step. The records outlive a rebuild, but the cache references in them belong to
 * one cache and must be zeroed when it is replaced. `version` goes up when tiles change, and
 * attached crowds are told when the mesh object itself is swapped.
 */
#include "platform/navigation/NavSurface.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/navigation/NavCrowd.h"

namespace korvex {

namespace {
// A tile column rarely stacks more walkable floors than this; it sizes the tile tables.
constexpr int kExpectedLayersPerTile = 4;
// dtPolyRef is 32 bits: tile and polygon bits share 22 of them, the rest is the salt.
constexpr int kTileAndPolyBits = 22;
// Leaves at least 22 - 14 = 8 bits for polygons, so 256 per tile, and 10 bits for the salt.
constexpr int kMaxTileBits = 14;
// The tile cache rebuilds at most 64 tiles per batch and an obstacle touches at most 8.
constexpr int kRequestsPerBatch = 64 / DT_MAX_TOUCHED_TILES;
constexpr int kMaxTileLayers = NavTileBuilder::kMaxLayersPerTile;
// Layer grids are stored with byte dimensions.
constexpr int kMaxLayerCells = 255;

// Smallest number of bits whose power of two reaches `v`: 0 and 1 give 0, 5 gives 3, 400 gives 9.
int Log2Ceil(unsigned int v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}
}  // namespace

// Polygon flags carry the area as one bit so that a query's area mask is its include filter.
struct NavSurface::MeshProcess : dtTileCacheMeshProcess {
    // Called by the tile cache for each mesh tile it builds, before the tile data is made. Layers
    // store area + 1 because 0 means "not walkable" in the cache, so the shift is undone here: a
    // stored 3 becomes area 2 with flag 1 << 2 = 4.
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            const int recastArea = polyAreas[i];
            if (recastArea >= 1 && recastArea <= NavAreas::kMaxArea + 1) {
                polyAreas[i] = static_cast<unsigned char>(recastArea - 1);
                // Polygon flags are 16 bits wide, so `NavAreas::kMaxArea` must not exceed 15.
                polyFlags[i] = static_cast<unsigned short>(1u << (recastArea - 1));
            } else {
                // With no flag bit set, no include mask can match the polygon, so queries skip it.
                polyFlags[i] = 0;
            }
        }
    }
};

// Detour objects come from its own allocator and must be released by the matching dtFree call, not
// by `delete`.
void NavSurface::MeshDeleter::operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
void NavSurface::CacheDeleter::operator()(dtTileCache* p) const { dtFreeTileCache(p); }

// Mesh and cache stay null until the first build. Obstacles may be added before that; they wait in
// the queue.
NavSurface::NavSurface(const NavBuildSettings& buildSettings)
    : settings(buildSettings),
      cacheAlloc(std::make_unique<dtTileCacheAlloc>()),
      meshProcess(std::make_unique<MeshProcess>()) {
    ValidateSettings();
}

// An attached crowd holds a reference to this surface and walks on its mesh, so it has to detach
// first.
NavSurface::~NavSurface() {
    KORVEX_ASSERT(crowds.empty(), "a NavCrowd outlives the NavSurface it walks on; destroy the crowd first");
}

void NavSurface::ValidateSettings() {
    const NavBuildSettings defaults;
    auto fixPositive = [](float& value, float fallback, const char* name) {
        // Written as a negated comparison so that NaN fails it too; `isfinite` catches infinity.
        if (!(value > 0.0f) || !std::isfinite(value)) {
            Log::Write(std::string("Navigation settings: ") + name + " must be positive; using the default");
            value = fallback;
        }
    };
    fixPositive(settings.agentRadius, defaults.agentRadius, "agentRadius");
    fixPositive(settings.agentHeight, defaults.agentHeight, "agentHeight");
    fixPositive(settings.cellSize, defaults.cellSize, "cellSize");
    fixPositive(settings.cellHeight, defaults.cellHeight, "cellHeight");
    // Zero is a legal climb, unlike the four values above; negative values and NaN fall back to
    // the default.
    if (!(settings.agentMaxClimb >= 0.0f)) settings.agentMaxClimb = defaults.agentMaxClimb;
    settings.agentMaxSlope = std::clamp(settings.agentMaxSlope, 0.0f, 90.0f);
    // A layer grid is the tile plus a border on both sides and must fit in 255 cells: a border of
    // 3 allows tiles of up to 249. The border is computed from the settings, so the fields above
    // are corrected first.
    const int maxTile = kMaxLayerCells - 2 * NavTileBuilder::BorderCells(settings);
    if (settings.tileSizeCells < 8 || settings.tileSizeCells > maxTile) {
        Log::Write("Navigation settings: tileSizeCells must be 8.." + std::to_string(maxTile) + "; clamped");
        // `std::clamp` needs its upper bound to be no lower than its lower one; the inner max
        // ensures that when a wide border pushes `maxTile` below 8.
        settings.tileSizeCells = std::clamp(settings.tileSizeCells, 8, std::max(8, maxTile));
    }
    // An obstacle reference stores its index in 16 bits.
    settings.maxObstacles = std::clamp(settings.maxObstacles, 1, 0xFFFF);
    // A budget of 0 would leave the queues undrained for good, so each frame gets at least one
    // step.
    settings.maxTileRebuildsPerUpdate = std::max(1, settings.maxTileRebuildsPerUpdate);
    settings.maxTileRestoresPerUpdate = std::max(1, settings.maxTileRestoresPerUpdate);
    // Detour indexes search nodes with 16 bits, and the query's init fails above that.
    settings.maxSearchNodes = std::clamp(settings.maxSearchNodes, 64, 0xFFFF);
}

// Fills the out parameters instead of the members, so a failure leaves the current mesh in use.
bool NavSurface::MakeMesh(const NavTileGrid& layout, std::unique_ptr<dtNavMesh, MeshDeleter>& outMesh,
                          std::unique_ptr<dtNavMeshQuery, QueryDeleter>& outQuery) const {
    const unsigned int wanted =
        static_cast<unsigned int>(layout.tilesX * layout.tilesZ * kExpectedLayersPerTile);
    // Rounds the table up to a power of two and gives polygons the remaining bits: 10 x 10 columns
    // want 400 tiles, so 9 bits, 512 tiles and 13 bits or 8192 polygons per tile. Above 4096
    // columns the table is capped at 16384 tiles and the build goes on after the log line.
    const int tileBits = std::min(Log2Ceil(wanted), kMaxTileBits);
    if (Log2Ceil(wanted) > kMaxTileBits)
        Log::Write("Navigation build: the level has more tiles than one mesh can hold; raise tileSizeCells");
    dtNavMeshParams params{};
    params.orig[0] = layout.origin.x;
    params.orig[1] = layout.origin.y;
    params.orig[2] = layout.origin.z;
    params.tileWidth = layout.tileWorldSize;
    params.tileHeight = layout.tileWorldSize;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << (kTileAndPolyBits - tileBits);
    outMesh.reset(dtAllocNavMesh());
    outQuery.reset(dtAllocNavMeshQuery());
    if (!outMesh || !outQuery || dtStatusFailed(outMesh->init(&params)) ||
        dtStatusFailed(outQuery->init(outMesh.get(), settings.maxSearchNodes))) {
        Log::Write("Navigation build: could not create the navigation mesh");
        return false;
    }
    return true;
}

// The cache keeps raw pointers to the allocator, compressor and mesh process, so these members
// must outlive it.
bool NavSurface::MakeCache(const NavTileGrid& layout, std::unique_ptr<dtTileCache, CacheDeleter>& outCache) {
    dtTileCacheParams params{};
    params.orig[0] = layout.origin.x;
    params.orig[1] = layout.origin.y;
    params.orig[2] = layout.origin.z;
    params.cs = settings.cellSize;
    params.ch = settings.cellHeight;
    params.width = settings.tileSizeCells;
    params.height = settings.tileSizeCells;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.maxSimplificationError = settings.maxSimplificationError;
    params.maxTiles = layout.tilesX * layout.tilesZ * kExpectedLayersPerTile;
    params.maxObstacles = settings.maxObstacles;
    outCache.reset(dtAllocTileCache());
    if (!outCache ||
        dtStatusFailed(outCache->init(&params, cacheAlloc.get(), &compressor, meshProcess.get()))) {
        Log::Write("Navigation build: could not create the tile cache");
        return false;
    }
    return true;
}

// Keeps a copy of the geometry, because later full and partial rebuilds voxelise from it again.
bool NavSurface::Build(const NavGeometry& newGeometry) {
    geometry = newGeometry;
    return Rebuild();
}

// Creates the new cache, and the new mesh if needed, before touching the old ones, so a failed
// allocation leaves the surface as it was. Geometry without ground is different: it empties the
// surface.
bool NavSurface::Rebuild() {
    NavTileGrid layout;
    if (!NavTileBuilder::MakeGrid(geometry, settings, layout)) {
        Log::Write("Navigation build: the geometry has no ground triangles; the surface stays empty");
        Clear();
        return false;
    }
    // The mesh object is kept when the tile layout is unchanged, so crowds on it simply see
    // their tiles replaced, as with obstacles.
    const bool sameLayout = SameLayout(layout);
    std::unique_ptr<dtNavMesh, MeshDeleter> newMesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> newQuery;
    if (!sameLayout && !MakeMesh(layout, newMesh, newQuery)) return false;
    std::unique_ptr<dtTileCache, CacheDeleter> newCache;
    if (!MakeCache(layout, newCache)) return false;

    // Emptied up front, since a column that now yields fewer floors would otherwise keep its
    // surplus old tiles.
    if (sameLayout) RemoveAllTiles();
    dtNavMesh* target = sameLayout ? mesh.get() : newMesh.get();

    NavTileBuilder builder(geometry, settings, layout, compressor);
    bool droppedLayers = false;
    // Voxelised in parallel, joined in grid order: the cache is the same as a serial build's.
    for (const std::vector<NavTileBuilder::Layer>& tile : builder.BuildAllTiles(settings.buildThreads)) {
        for (const NavTileBuilder::Layer& layer : tile) {
            // On success the cache owns the buffer and frees it with the tile; on failure it is
            // still ours and has to be freed here.
            const dtStatus status = newCache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr);
            if (dtStatusFailed(status)) {
                dtFree(layer.data);
                droppedLayers = true;
            }
        }
    }
    if (droppedLayers) Log::Write("Navigation build: some floors of the level did not fit in the tile cache");
    for (int tz = 0; tz < layout.tilesZ; ++tz)
        for (int tx = 0; tx < layout.tilesX; ++tx) newCache->buildNavMeshTilesAt(tx, tz, target);

    grid = layout;
    cache = std::move(newCache);
    hasData = true;
    // Every column was just built, so none is held out of the mesh or waiting to return.
    suspended.clear();
    restoreQueue.clear();
    ++version;
    if (!sameLayout) {
        // These locals keep the old pair alive while the crowds switch over. They are destroyed in
        // reverse order, the query before the mesh it points into.
        std::unique_ptr<dtNavMesh, MeshDeleter> oldMesh = std::move(mesh);
        std::unique_ptr<dtNavMeshQuery, QueryDeleter> oldQuery = std::move(query);
        mesh = std::move(newMesh);
        query = std::move(newQuery);
        // Crowds move onto the new mesh before the old one goes.
        for (NavCrowd* crowd : crowds) crowd->OnMeshReplaced();
    }
    // The new cache knows no obstacles. Flushing cuts them all before returning, so callers don't
    // see a surface without its holes.
    RequeueObstacles();
    FlushObstacles();
    return true;
}

// Floats are compared exactly: any difference means another grid. `origin.y` is left out because
// tiles are located by x and z.
bool NavSurface::SameLayout(const NavTileGrid& layout) const {
    return mesh && layout.tilesX == grid.tilesX && layout.tilesZ == grid.tilesZ &&
           layout.origin.x == grid.origin.x && layout.origin.z == grid.origin.z &&
           layout.tileWorldSize == grid.tileWorldSize;
}

// Clears one column from both the cache and the mesh, which must exist. References are collected
// before anything is removed, as removal changes the lists being read. The null arguments mean the
// data isn't handed back; its owner frees it.
void NavSurface::RemoveTilesAt(int tx, int tz) {
    dtCompressedTileRef layers[kMaxTileLayers];
    const int layerCount = cache->getTilesAt(tx, tz, layers, kMaxTileLayers);
    for (int i = 0; i < layerCount; ++i) cache->removeTile(layers[i], nullptr, nullptr);
    const dtMeshTile* tiles[kMaxTileLayers];
    const int tileCount =
        static_cast<const dtNavMesh*>(mesh.get())->getTilesAt(tx, tz, tiles, kMaxTileLayers);
    for (int i = 0; i < tileCount; ++i) mesh->removeTile(mesh->getTileRef(tiles[i]), nullptr, nullptr);
}

// Voxelises just the tiles under the box, whose corners may come in any order. Falls back to a
// full rebuild when there is no data yet or the geometry now gives another grid.
bool NavSurface::RebuildArea(const glm::vec3& min, const glm::vec3& max) {
    NavTileGrid layout;
    if (!hasData || !cache || !NavTileBuilder::MakeGrid(geometry, settings, layout) || !SameLayout(layout))
        return Rebuild();
    // Tile index along one axis, clamped to the grid. With origin 0 and 16 m tiles, 20..40 covers
    // tiles 1..2; an area outside the grid lands on the nearest edge tiles.
    const auto tileOf = [&](float v, float origin, int count) {
        const int t = static_cast<int>(std::floor((v - origin) / layout.tileWorldSize));
        return std::clamp(t, 0, count - 1);
    };
    const int x0 = tileOf(std::min(min.x, max.x), layout.origin.x, layout.tilesX);
    const int x1 = tileOf(std::max(min.x, max.x), layout.origin.x, layout.tilesX);
    const int z0 = tileOf(std::min(min.z, max.z), layout.origin.z, layout.tilesZ);
    const int z1 = tileOf(std::max(min.z, max.z), layout.origin.z, layout.tilesZ);

    NavTileBuilder builder(geometry, settings, layout, compressor);
    for (int tz = z0; tz <= z1; ++tz) {
        for (int tx = x0; tx <= x1; ++tx) {
            // Rebuilt from the geometry, a suspended tile is back.
            suspended.erase(TileKey(tx, tz));
            std::erase(restoreQueue, TileKey(tx, tz));
            // The cache refuses a layer whose place is taken, so the old ones must go first.
            RemoveTilesAt(tx, tz);
            for (const NavTileBuilder::Layer& layer : builder.BuildTile(tx, tz))
                if (dtStatusFailed(
                        cache->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
                    dtFree(layer.data);
            cache->buildNavMeshTilesAt(tx, tz, mesh.get());
        }
    }
    // Differs from the old grid at most in what `SameLayout` leaves out, such as `origin.y`.
    grid = layout;
    ++version;

    // The cache ties an obstacle to the references of the tiles it touched. The fresh tiles have
    // new references, so existing cuts would not show in them.
    RecutObstaclesOver(x0, z0, x1, z1);
    FlushObstacles();
    return true;
}

// Empties the mesh but keeps the object, so the query and crowds pointing at it stay valid. The
// cache is left alone.
void NavSurface::RemoveAllTiles() {
    if (!mesh) return;
    // The `getTile` overload that is public in dtNavMesh is the const one.
    const dtNavMesh* constMesh = mesh.get();
    for (int i = 0; i < constMesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = constMesh->getTile(i);
        // Free slots in the tile table have no header.
        if (tile && tile->header && tile->dataSize > 0)
            mesh->removeTile(mesh->getTileRef(tile), nullptr, nullptr);
    }
}

// Geometry and obstacle records survive, so a later rebuild can cut the obstacles again; their
// references go to 0 because the cache that issued them is gone.
void NavSurface::Clear() {
    RemoveAllTiles();
    suspended.clear();
    restoreQueue.clear();
    cache.reset();
    if (hasData) ++version;
    hasData = false;
    for (auto& [id, record] : obstacles) record.cacheRef = 0;
    requests.clear();
    cacheIdle = true;
}

// For use with a new cache. Pending removals are dropped because their references belong to the
// old cache, and each record gets exactly one add.
void NavSurface::RequeueObstacles() {
    requests.clear();
    cacheIdle = true;
    for (auto& [id, record] : obstacles) {
        record.cacheRef = 0;
        requests.push_back(Request{true, id, 0});
    }
}

// Just queues the cut; the mesh changes when `Pump` gets to it.
NavObstacleId NavSurface::AddObstacle(const NavObstacle& obstacle) {
    const NavObstacleId id = nextObstacleId++;
    obstacles[id] = ObstacleRecord{obstacle, 0};
    requests.push_back(Request{true, id, 0});
    return id;
}

bool NavSurface::RemoveObstacle(NavObstacleId id) {
    const auto it = obstacles.find(id);
    if (it == obstacles.end()) return false;
    // An obstacle without a reference was not cut yet. Erasing its record is enough, as its queued
    // add then finds nothing and is skipped.
    if (it->second.cacheRef != 0) requests.push_back(Request{false, 0, it->second.cacheRef});
    obstacles.erase(it);
    return true;
}

bool NavSurface::MoveObstacle(NavObstacleId id, const NavObstacle& obstacle) {
    const auto it = obstacles.find(id);
    if (it == obstacles.end()) return false;
    ObstacleRecord& record = it->second;
    record.shape = obstacle;
    if (record.cacheRef != 0) {
        requests.push_back(Request{false, 0, record.cacheRef});
        // Must be zeroed, or the add queued next would be skipped as already done. It also merges
        // repeated moves: a second move before the pump just changes the shape that add will read.
        record.cacheRef = 0;
        requests.push_back(Request{true, id, 0});
    }
    // Not yet in the tile cache: its queued add will use the new shape.
    return true;
}

// Moves up to 64 / 8 = 8 requests into the cache, to be called when it is idle. Adds that turn out
// to be obsolete don't count towards the batch.
void NavSurface::SubmitRequests() {
    int submitted = 0;
    while (!requests.empty() && submitted < kRequestsPerBatch) {
        const Request request = requests.front();
        requests.pop_front();
        if (!request.add) {
            cache->removeObstacle(request.cacheRef);
            ++submitted;
            continue;
        }
        const auto it = obstacles.find(request.id);
        if (it == obstacles.end() || it->second.cacheRef != 0) continue;  // removed, or added already
        const NavObstacle& o = it->second.shape;
        // The cache marks shapes exactly as given, so the agent radius is added here to keep agent
        // centres that far away.
        const float r = settings.agentRadius;
        // Reach below the ground a little so that the marked volume surely contains it.
        const float below = settings.agentMaxClimb + settings.cellHeight;
        dtObstacleRef ref = 0;
        dtStatus status;
        if (o.shape == NavObstacle::Shape::Cylinder) {
            // Base and height shift together so the top stays put: with `below` 0.6, a 2 m
            // cylinder at y 0 spans -0.6..2.
            const float pos[3] = {o.center.x, o.center.y - below, o.center.z};
            status = cache->addObstacle(pos, o.radius + r, o.height + below, &ref);
        } else {
            // Same for a box, half on the centre and half on the extent: centre 1, half 1 becomes
            // 0.7 and 1.3, again -0.6..2.
            const float center[3] = {o.center.x, o.center.y - below * 0.5f, o.center.z};
            const float half[3] = {o.halfExtents.x + r, o.halfExtents.y + below * 0.5f, o.halfExtents.z + r};
            if (o.yawRadians == 0.0f) {
                const float bmin[3] = {center[0] - half[0], center[1] - half[1], center[2] - half[2]};
                const float bmax[3] = {center[0] + half[0], center[1] + half[1], center[2] + half[2]};
                status = cache->addBoxObstacle(bmin, bmax, &ref);
            } else {
                status = cache->addBoxObstacle(center, half, o.yawRadians, &ref);
            }
        }
        // The record stays with a zero reference, so a full rebuild queues it again. The flag
        // keeps this to one log line.
        if (dtStatusFailed(status)) {
            if (!reportedObstacleLimit)
                Log::Write("Navigation: more than " + std::to_string(settings.maxObstacles) +
                           " obstacles; the extra ones are not cut out (raise maxObstacles)");
            reportedObstacleLimit = true;
            continue;
        }
        it->second.cacheRef = ref;
        ++submitted;
    }
    // Stays idle when every request was skipped, which lets `Pump` go on without a cache update.
    if (submitted > 0) cacheIdle = false;
}

// Does at most `maxTileRebuilds` steps and returns early once cache and queue are both empty. A
// new batch goes in after the cache has finished the previous one.
void NavSurface::Pump(int maxTileRebuilds) {
    if (!cache || !mesh) return;
    for (int i = 0; i < maxTileRebuilds; ++i) {
        if (cacheIdle) {
            if (requests.empty()) return;
            SubmitRequests();
            if (cacheIdle) continue;  // everything queued was already gone
        }
        bool upToDate = false;
        // One call rebuilds at most one tile, and reports up to date when no tile or request is
        // left inside the cache.
        cache->update(0.0f, mesh.get(), &upToDate);
        ++version;
        cacheIdle = upToDate;
    }
}

// Restoring tiles and recutting obstacles have separate budgets, so a burst of one doesn't use up
// the other's share of the frame.
void NavSurface::Update() {
    RestoreTiles(settings.maxTileRestoresPerUpdate);
    Pump(settings.maxTileRebuildsPerUpdate);
}

// Blocks until no obstacle work is left. The cache check in the loop matters: without a cache
// `Pump` returns at once and queued requests would keep the loop running forever.
void NavSurface::FlushObstacles() {
    while (cache && ObstaclesPending()) Pump(INT_MAX);
}

// The list does not own the crowds; it is what `Rebuild` walks to tell them about a new mesh.
void NavSurface::Attach(NavCrowd* crowd) { crowds.push_back(crowd); }

void NavSurface::Detach(NavCrowd* crowd) { std::erase(crowds, crowd); }

}  // namespace korvex
