#pragma once
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavTileBuilder.h"
#include "platform/navigation/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtTileCache;
class dtQueryFilter;
struct dtTileCacheAlloc;

namespace korvex {

class NavCrowd;

/// A navigation mesh built from level geometry, tiled so that run-time obstacles rebuild only the
/// tiles they touch. Build it when the level loads; after the geometry changes (a wall knocked
/// down) call `Rebuild`. Run-time obstacles survive rebuilds. World: +Y up, metres.
class NavSurface {
public:
    explicit NavSurface(const NavBuildSettings& settings = {});
    ~NavSurface();
    NavSurface(const NavSurface&) = delete;
    NavSurface& operator=(const NavSurface&) = delete;

    // --- Building --------------------------------------------------------------------------
    /// Keeps a copy of `geometry` and builds from it. False (one log line, no mesh) when it holds
    /// no ground.
    bool Build(const NavGeometry& geometry);
    /// Builds again from `Geometry()`, e.g. after boxes were removed from it.
    bool Rebuild();
    /// Rebuilds only the tiles over [min, max] (x and z) from `Geometry()`: a knocked-down wall
    /// costs a few tiles instead of the level. Geometry changes elsewhere wait for a later rebuild.
    /// Falls back to `Rebuild` when the level's tile layout changed or nothing was built yet.
    bool RebuildArea(const glm::vec3& min, const glm::vec3& max);
    /// The geometry of the last build; edit it, then `Rebuild` or `RebuildArea`.
    NavGeometry& Geometry() { return geometry; }
    const NavGeometry& Geometry() const { return geometry; }
    /// Removes the navigation data (agents on it lose the mesh); geometry and obstacles are kept
    /// for the next `Rebuild`.
    void Clear();
    bool HasData() const { return hasData; }
    const NavBuildSettings& Settings() const { return settings; }

    // --- Tiles taken out and put back at run time ---------------------------------------------
    /// Tiles over [min, max] (x and z), clamped to the grid; empty without data.
    NavTileRange TilesOver(const glm::vec3& min, const glm::vec3& max) const;
    /// Takes tile (tx, tz) out of the mesh at once (agents on it lose the mesh), keeping its voxel
    /// layers so that putting it back costs no rasterising. Cancels a queued restore of it.
    void SuspendTile(int tx, int tz);
    /// Queues a suspended tile to be put back by `Update`, `maxTileRestoresPerUpdate` per call,
    /// with the obstacles over it cut again. Does nothing for a tile that is not suspended.
    void QueueRestoreTile(int tx, int tz);
    /// True when the tile is in the mesh: neither suspended nor waiting to be put back.
    bool IsTilePresent(int tx, int tz) const;
    size_t SuspendedTileCount() const { return suspended.size(); }
    bool RestoresPending() const { return !restoreQueue.empty(); }
    /// Puts every queued tile back now.
    void FlushRestores();

    // --- Run-time obstacles ------------------------------------------------------------------
    /// Cuts `obstacle`, widened by the agent radius, out of the mesh at the next `Update`.
    /// An obstacle should be smaller than a tile (`tileSizeCells * cellSize`); level-sized
    /// blockers belong in the geometry.
    NavObstacleId AddObstacle(const NavObstacle& obstacle);
    /// False for an unknown id.
    bool RemoveObstacle(NavObstacleId id);
    /// Moves or reshapes an obstacle; false for an unknown id.
    bool MoveObstacle(NavObstacleId id, const NavObstacle& obstacle);
    size_t ObstacleCount() const { return obstacles.size(); }
    /// Applies pending obstacle changes, at most `maxTileRebuildsPerUpdate` tile rebuilds. Once a frame.
    void Update();
    /// Applies every pending obstacle change now.
    void FlushObstacles();
    bool ObstaclesPending() const { return !cacheIdle || !requests.empty(); }

    // --- Queries -----------------------------------------------------------------------------
    /// The mesh point nearest to `point` within `maxDistance` metres on an area of `areaMask`;
    /// nothing when there is none.
    std::optional<glm::vec3> SamplePosition(const glm::vec3& point, float maxDistance,
                                            uint32_t areaMask = NavAreas::kAllAreas) const;
    /// Path corners from `from` to `to`, each end snapped within `queryHalfExtents`. An unreachable
    /// goal gives a partial path to the nearest reachable point.
    NavPath FindPath(const glm::vec3& from, const glm::vec3& to,
                     uint32_t areaMask = NavAreas::kAllAreas) const;
    /// True when a polygon of `areaMask` lies directly below or above `point`, within half the
    /// agent height.
    bool IsOnMesh(const glm::vec3& point, uint32_t areaMask = NavAreas::kAllAreas) const;

    // --- For the crowd -----------------------------------------------------------------------
    dtNavMesh* DetourMesh() const { return mesh.get(); }
    /// Grows whenever polygons change (build, clear, obstacle tiles).
    uint64_t Version() const { return version; }

private:
    friend class NavCrowd;
    struct MeshDeleter {
        void operator()(dtNavMesh* p) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* p) const;
    };
    struct CacheDeleter {
        void operator()(dtTileCache* p) const;
    };
    struct MeshProcess;
    struct ObstacleRecord {
        NavObstacle shape;
        uint32_t cacheRef = 0;  // 0 until the tile cache holds it
    };
    struct Request {
        bool add = true;
        NavObstacleId id = 0;   // add: which record
        uint32_t cacheRef = 0;  // remove: what to take out of the tile cache
    };

    void ValidateSettings();
    bool MakeMesh(const NavTileGrid& layout, std::unique_ptr<dtNavMesh, MeshDeleter>& outMesh,
                  std::unique_ptr<dtNavMeshQuery, QueryDeleter>& outQuery) const;
    bool MakeCache(const NavTileGrid& layout, std::unique_ptr<dtTileCache, CacheDeleter>& outCache);
    void RemoveAllTiles();
    void RemoveTilesAt(int tx, int tz);
    bool SameLayout(const NavTileGrid& layout) const;
    void RequeueObstacles();
    void SubmitRequests();
    void Pump(int maxTileRebuilds);
    void RestoreTiles(int maxTiles);
    /// Cuts again the obstacles over tiles [x0, x1] x [z0, z1]: new tiles do not know the old cuts.
    void RecutObstaclesOver(int x0, int z0, int x1, int z1);
    static uint64_t TileKey(int tx, int tz);
    static dtQueryFilter MakeFilter(uint32_t areaMask);
    float ClampedExtent(const glm::vec3& point, float distance) const;
    void Attach(NavCrowd* crowd);
    void Detach(NavCrowd* crowd);

    NavBuildSettings settings;
    NavGeometry geometry;
    NavTileGrid grid;
    NavPassThroughCompressor compressor;
    std::unique_ptr<dtTileCacheAlloc> cacheAlloc;
    std::unique_ptr<MeshProcess> meshProcess;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtTileCache, CacheDeleter> cache;
    bool hasData = false;
    uint64_t version = 0;

    std::map<NavObstacleId, ObstacleRecord> obstacles;  // ordered, so rebuilds re-add them in a fixed order
    std::deque<Request> requests;
    bool cacheIdle = true;
    NavObstacleId nextObstacleId = 1;
    bool reportedObstacleLimit = false;

    /// Suspended tiles: the layers each held, as the tile cache stored them.
    std::map<uint64_t, std::vector<std::vector<unsigned char>>> suspended;
    std::deque<uint64_t> restoreQueue;

    std::vector<NavCrowd*> crowds;
};

}  // namespace korvex
