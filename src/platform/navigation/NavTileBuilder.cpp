/*
 * Turns level geometry into the voxel layers from which a Detour tile cache makes its meshes.
 * `MakeGrid` lays out the tiles, the constructor sorts triangles and boxes into per-tile lists,
 * and `BuildTile` or `BuildAllTiles` then runs the Recast steps for a tile: rasterise, filter,
 * erode, split into layers, store. After construction the lists are only read, so worker threads
 * share one builder without locks. The lists hold indices into the caller's geometry, which must
 * stay alive and unedited until the last tile is built.
 */
#include "platform/navigation/NavTileBuilder.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <Recast.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "platform/Log.h"

namespace korvex {

namespace {

// Just under 1 so that rounding cannot push the ground over the boundary. With 0.1 m cells and
// lowest ground at y = 0, the origin is -0.099, the ground sits 0.99 cells up, and its voxel top
// reads 0.001 instead of a full cell too high.
constexpr float kLowestGroundCellFraction = 0.99f;

// Recast reports build trouble through its context; only errors are worth a log line.
class RecastLog : public rcContext {
public:
    explicit RecastLog(std::vector<std::string>& lines) : lines(lines) {}

protected:
    // Lines are collected instead of written because this runs on worker threads; `BuildAllTiles`
    // writes them once the workers are joined.
    void doLog(const rcLogCategory category, const char* message, const int /*length*/) override {
        if (category == RC_LOG_ERROR) lines.push_back(std::string("Navigation build: ") + message);
    }

private:
    std::vector<std::string>& lines;
};

// Recast objects come from Recast's own allocator, so each needs its matching free function rather
// than `delete`. Held in `unique_ptr`, they are also released on every early return of a build.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

// Recast area 0 is "null"; our area i is stored as i + 1 so that area 0 stays walkable.
uint8_t ToRecastArea(uint8_t area) {
    // Area 0 becomes 1 and area 15 becomes 16; anything above, `kNotWalkable` included, becomes
    // the null area, which is still rasterised and so still blocks.
    return area <= NavAreas::kMaxArea ? static_cast<uint8_t>(area + 1) : RC_NULL_AREA;
}

void PushVertex(std::vector<float>& out, const glm::vec3& v) {
    out.push_back(v.x);
    out.push_back(v.y);
    out.push_back(v.z);
}

// The box's outline seen from above, counter-clockwise (convex hull of its corners).
std::vector<glm::vec2> Footprint(const NavBox& box) {
    glm::vec3 corners[8];
    NavBoxCorners(box, corners);
    std::vector<glm::vec2> points;
    for (const glm::vec3& c : corners) points.emplace_back(c.x, c.z);
    // The hull is built by Andrew's monotone chain, which works only on points sorted by x, then
    // by the second coordinate (world z).
    std::sort(points.begin(), points.end(),
              [](const glm::vec2& a, const glm::vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    const auto cross = [](const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::vector<glm::vec2> hull(2 * points.size());
    size_t k = 0;
    // Lower chain, left to right. The `<= 0` test drops collinear and repeated points as well as
    // right turns; an upright box needs this, since its 8 corners project onto 4 distinct points.
    for (const glm::vec2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // Upper chain, right to left, starting at the second-last point because the last is already on
    // the hull. `lower` stops this pass from popping points of the finished lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the point the lower chain began with, so the repeated last entry is
    // dropped.
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

// Needs a counter-clockwise hull, as `Footprint` returns: a point to the right of any edge is
// outside. Points exactly on an edge count as inside, and an empty hull contains nothing.
bool InsideConvex(const std::vector<glm::vec2>& hull, const glm::vec2& p) {
    for (size_t i = 0; i < hull.size(); ++i) {
        const glm::vec2& a = hull[i];
        const glm::vec2& b = hull[(i + 1) % hull.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0.0f) return false;
    }
    return !hull.empty();
}

// A box fills every cell under its footprint from its lowest to its highest corner. Rasterising
// its faces would leave a hollow: a large box would have walkable floor inside.
void AddBoxColumns(rcContext& ctx, rcHeightfield& hf, const NavBox& box, int flagMergeThr) {
    glm::vec3 corners[8];
    NavBoxCorners(box, corners);
    float low = corners[0].y, high = corners[0].y;
    for (const glm::vec3& c : corners) {
        low = std::min(low, c.y);
        high = std::max(high, c.y);
    }
    const float ich = 1.0f / hf.ch;
    // Rounds the bottom down and the top up, so the span covers the whole box and is at least one
    // cell thick. With 0.1 m cells and the field's floor at -0.099, a box from y = 1 to 3 gives
    // floor(10.99) = 10 and ceil(30.99) = 31.
    const int smin =
        std::clamp(static_cast<int>(std::floor((low - hf.bmin[1]) * ich)), 0, RC_SPAN_MAX_HEIGHT - 1);
    const int smax =
        std::clamp(static_cast<int>(std::ceil((high - hf.bmin[1]) * ich)), smin + 1, RC_SPAN_MAX_HEIGHT);
    const std::vector<glm::vec2> hull = Footprint(box);
    // These are plan-view points: `.y` of `min` and `max` holds world z, hence `bmin[2]` below.
    glm::vec2 min = hull.empty() ? glm::vec2(0.0f) : hull[0], max = min;
    for (const glm::vec2& p : hull) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The cell range is clipped to the heightfield, because a box may reach far beyond this tile
    // and `rcAddSpan` must get columns that exist.
    const int x0 = std::max(0, static_cast<int>(std::floor((min.x - hf.bmin[0]) / hf.cs)));
    const int x1 = std::min(hf.width - 1, static_cast<int>(std::floor((max.x - hf.bmin[0]) / hf.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((min.y - hf.bmin[2]) / hf.cs)));
    const int z1 = std::min(hf.height - 1, static_cast<int>(std::floor((max.y - hf.bmin[2]) / hf.cs)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // A cell is filled when its centre lies under the box. With 0.25 m cells, a box over x
            // = 0 to 1 has candidates 0 to 4, but cell 4 has its centre at 1.125 and is rejected.
            const glm::vec2 cell{hf.bmin[0] + (static_cast<float>(x) + 0.5f) * hf.cs,
                                 hf.bmin[2] + (static_cast<float>(z) + 0.5f) * hf.cs};
            if (InsideConvex(hull, cell))
                rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(smin),
                          static_cast<unsigned short>(smax), RC_NULL_AREA, flagMergeThr);
        }
    }
}

}  // namespace

// The copy is as long as its input, so the input size is already the upper bound the caller needs
// for its buffer.
int NavPassThroughCompressor::maxCompressedSize(const int bufferSize) { return bufferSize; }

dtStatus NavPassThroughCompressor::compress(const unsigned char* buffer, const int bufferSize,
                                            unsigned char* compressed, const int maxCompressedSize,
                                            int* compressedSize) {
    // Checked before the copy, so a short destination gives a failure status instead of an
    // overrun.
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus NavPassThroughCompressor::decompress(const unsigned char* compressed, const int compressedSize,
                                              unsigned char* buffer, const int maxBufferSize,
                                              int* bufferSize) {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

// `geometry`, `settings` and `compressor` are kept by reference and must outlive the builder;
// `grid` is copied. `BuildAllTiles` may call `compress` from several threads at once, so the
// compressor must allow that.
NavTileBuilder::NavTileBuilder(const NavGeometry& geometry, const NavBuildSettings& settings,
                               const NavTileGrid& grid, dtTileCacheCompressor& compressor)
    : geometry(geometry), settings(settings), grid(grid), compressor(compressor) {
    BucketGeometry();
}

int NavTileBuilder::BorderCells(const NavBuildSettings& settings) {
    // The erosion radius in cells plus three cells of padding: radius 0.5 with 0.25 m cells gives
    // 2 + 3 = 5. Bucketing and voxelising both use this value, so a tile's lists cover its whole
    // border.
    return static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize)) + 3;
}

bool NavTileBuilder::MakeGrid(const NavGeometry& geometry, const NavBuildSettings& settings,
                              NavTileGrid& outGrid) {
    glm::vec3 min, max;
    // On failure `outGrid` is left untouched.
    if (geometry.Empty() || !geometry.Bounds(min, max)) return false;
    // A voxel's top is the cell boundary at or above the surface, so ground lands up to one cell
    // high. Putting the lowest ground just under a boundary makes the common flat floor exact.
    min.y -= settings.cellHeight * kLowestGroundCellFraction;
    // Leaves an agent's height of room above the highest geometry.
    max.y += settings.agentHeight;
    outGrid.origin = min;
    outGrid.extent = max;
    outGrid.tileWorldSize = static_cast<float>(settings.tileSizeCells) * settings.cellSize;
    // Rounded up, so the last tile may reach past the geometry: 30 m of level in 12 m tiles gives
    // 3 tiles. The minimum of 1 keeps a grid for geometry with no width.
    outGrid.tilesX = std::max(1, static_cast<int>(std::ceil((max.x - min.x) / outGrid.tileWorldSize)));
    outGrid.tilesZ = std::max(1, static_cast<int>(std::ceil((max.z - min.z) / outGrid.tileWorldSize)));
    return true;
}

void NavTileBuilder::BucketGeometry() {
    const size_t tileCount = static_cast<size_t>(grid.tilesX) * static_cast<size_t>(grid.tilesZ);
    tileTriangles.assign(tileCount, {});
    tileBoxes.assign(tileCount, {});
    const float margin = static_cast<float>(BorderCells(settings)) * settings.cellSize;
    const float minUp = std::cos(glm::radians(settings.agentMaxSlope));

    // Calls `add` for each tile whose bordered area the box [min, max] may touch. With 12 m tiles
    // and a 1.25 m margin, a triangle ending 11 m from the origin also goes to tile 1, whose
    // border starts at 10.75 m. The test uses bounds only, so a slanted triangle can be listed for
    // a tile it misses; rasterising clips it away.
    auto forTiles = [&](glm::vec3 min, glm::vec3 max, auto&& add) {
        const auto cell = [&](float v, float origin, int count) {
            const int t = static_cast<int>(std::floor((v - origin) / grid.tileWorldSize));
            // Clamping catches the margin reaching outside the grid, and geometry ending exactly
            // on the far edge, which would otherwise get index `count`.
            return std::clamp(t, 0, count - 1);
        };
        const int x0 = cell(min.x - margin, grid.origin.x, grid.tilesX);
        const int x1 = cell(max.x + margin, grid.origin.x, grid.tilesX);
        const int z0 = cell(min.z - margin, grid.origin.z, grid.tilesZ);
        const int z1 = cell(max.z + margin, grid.origin.z, grid.tilesZ);
        for (int tz = z0; tz <= z1; ++tz)
            for (int tx = x0; tx <= x1; ++tx) add(TileIndex(tx, tz));
    };

    triangleAreas.resize(geometry.triangles.size());
    for (size_t i = 0; i < geometry.triangles.size(); ++i) {
        const NavTriangle& t = geometry.triangles[i];
        const glm::vec3& a = geometry.vertices[t.a];
        const glm::vec3& b = geometry.vertices[t.b];
        const glm::vec3& c = geometry.vertices[t.c];
        // Level authors do not keep a winding, so a triangle is ground when either side faces up.
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const float length = glm::length(normal);
        // The length test keeps a zero-area triangle from dividing by zero; it counts as not flat.
        // At the default 45 degrees `minUp` is about 0.707.
        const bool flatEnough = length > 0.0f && std::abs(normal.y) / length >= minUp;
        triangleAreas[i] = flatEnough ? ToRecastArea(t.area) : RC_NULL_AREA;
        // Steep and unwalkable triangles are listed too, since they must still block as walls.
        forTiles(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)), [&](int tile) {
            tileTriangles[static_cast<size_t>(tile)].push_back(static_cast<uint32_t>(i));
        });
    }
    for (size_t i = 0; i < geometry.boxes.size(); ++i) {
        glm::vec3 corners[8];
        NavBoxCorners(geometry.boxes[i], corners);
        glm::vec3 min = corners[0], max = corners[0];
        for (const glm::vec3& c : corners) {
            min = glm::min(min, c);
            max = glm::max(max, c);
        }
        forTiles(min, max,
                 [&](int tile) { tileBoxes[static_cast<size_t>(tile)].push_back(static_cast<uint32_t>(i)); });
    }
}

std::vector<NavTileBuilder::Layer> NavTileBuilder::BuildTile(int tx, int tz) {
    std::vector<std::string> log;
    std::vector<Layer> layers = BuildTileQuietly(tx, tz, log);
    for (const std::string& line : log) Log::Write(line);
    return layers;
}

std::vector<std::vector<NavTileBuilder::Layer>> NavTileBuilder::BuildAllTiles(int threads) {
    const int tileCount = grid.tilesX * grid.tilesZ;
    std::vector<std::vector<Layer>> tiles(static_cast<size_t>(tileCount));
    std::vector<std::vector<std::string>> logs(static_cast<size_t>(tileCount));
    // Shared counter that hands each tile to exactly one thread. Since `tiles` and `logs` are
    // sized beforehand and a thread writes only the slots of tiles it claimed, no lock is needed.
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int tile = next++; tile < tileCount; tile = next++)
            tiles[static_cast<size_t>(tile)] =
                BuildTileQuietly(tile % grid.tilesX, tile / grid.tilesX, logs[static_cast<size_t>(tile)]);
    };
    std::vector<std::thread> workers;
    // The calling thread works too, so it is not counted as a helper: 8 threads for 3 tiles start
    // 2 helpers, and 0 or 1 threads start none.
    const int helpers = std::min(std::max(threads, 1), tileCount) - 1;
    for (int i = 0; i < helpers; ++i) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no threads here (a browser build without them): the calling thread does it all
        }
    }
    work();
    // Joining comes before any result or log is read, and before the locals that `work` captures
    // by reference go away.
    for (std::thread& worker : workers) worker.join();
    for (const std::vector<std::string>& log : logs)
        for (const std::string& line : log) Log::Write(line);
    return tiles;
}

// Const because several threads run it on one builder. A failed Recast step returns an empty
// result, the same as a tile without ground; only `log` tells them apart.
std::vector<NavTileBuilder::Layer> NavTileBuilder::BuildTileQuietly(int tx, int tz,
                                                                     std::vector<std::string>& log) const {
    std::vector<Layer> result;
    const size_t tile = static_cast<size_t>(TileIndex(tx, tz));
    // Boxes never provide ground, so a tile without triangles needs no voxelising even when boxes
    // stand on it.
    if (tileTriangles[tile].empty()) return result;

    RecastLog ctx(log);
    const float cs = settings.cellSize;
    const float ch = settings.cellHeight;
    const int border = BorderCells(settings);
    const int size = settings.tileSizeCells + 2 * border;
    // Each limit is rounded against the agent: height and radius up, climb down. With 0.1 m cells,
    // a height of 1.85 needs 19 free cells and a climb of 0.45 allows 4.
    const int walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cs));

    // The field starts one border outside the tile on x and z, but all tiles share the same floor
    // height, so voxel heights line up across tile edges.
    float bmin[3] = {
        grid.origin.x + static_cast<float>(tx) * grid.tileWorldSize - static_cast<float>(border) * cs,
        grid.origin.y,
        grid.origin.z + static_cast<float>(tz) * grid.tileWorldSize - static_cast<float>(border) * cs};
    float bmax[3] = {bmin[0] + static_cast<float>(size) * cs, grid.extent.y,
                     bmin[2] + static_cast<float>(size) * cs};

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, size, size, bmin, bmax, cs, ch)) return result;

    std::vector<float> verts;
    std::vector<uint8_t> areas;
    // Three vertices of three floats per triangle: this `rcRasterizeTriangles` overload takes
    // unindexed vertices, with one area per triangle.
    verts.reserve(tileTriangles[tile].size() * 9);
    for (uint32_t i : tileTriangles[tile]) {
        const NavTriangle& t = geometry.triangles[i];
        PushVertex(verts, geometry.vertices[t.a]);
        PushVertex(verts, geometry.vertices[t.b]);
        PushVertex(verts, geometry.vertices[t.c]);
        areas.push_back(triangleAreas[i]);
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), areas.data(), static_cast<int>(areas.size()), *solid,
                              walkableClimb))
        return result;

    // Boxes go in after the ground: where a box span swallows a ground span the merged top is the
    // box's, and it keeps the box's null area instead of inheriting the ground's.
    for (uint32_t i : tileBoxes[tile]) AddBoxColumns(ctx, *solid, geometry.boxes[i], walkableClimb);

    // This filter must run first: it makes a null span walkable when its top is within the climb
    // of walkable ground just below, and the next two then remove ledges and spots with too little
    // headroom. Run last, it could bring back spans they had rejected.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *chf)) return result;
    // The compact field has its own copy of the spans, so the solid one is freed early to lower
    // the memory each thread holds.
    solid.reset();
    // Erosion reads neighbouring cells, so it has to run while the border is still there; the
    // layer step below cuts the border off.
    if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) return result;

    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&ctx, *chf, border, walkableHeight, *layers)) return result;

    const int layerCount = std::min(layers->nlayers, kMaxLayersPerTile);
    for (int i = 0; i < layerCount; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        // Detour's tile cache names its second grid axis y; here that is world z, as are `miny`
        // and `maxy` below.
        header.ty = tz;
        header.tlayer = i;
        dtVcopy(header.bmin, layer.bmin);
        dtVcopy(header.bmax, layer.bmax);
        // The header stores cell counts in one byte, which limits a tile to 255 cells along an
        // edge.
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        Layer out;
        const dtStatus status = dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas,
                                                      layer.cons, &out.data, &out.size);
        // Only this layer is lost; the tile's other layers are still stored and returned.
        if (dtStatusFailed(status)) {
            log.push_back("Navigation build: tile layer could not be stored; that part of the level has no mesh");
            continue;
        }
        // `Layer` has no destructor, so from here whoever receives the result must hand `data` to
        // the tile cache or release it with `dtFree`.
        result.push_back(out);
    }
    return result;
}

}  // namespace korvex
