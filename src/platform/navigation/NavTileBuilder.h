#pragma once
#include <DetourTileCacheBuilder.h>

#include <cstdint>
#include <string>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavTypes.h"

namespace korvex {

/// The tile grid of one surface: tile (tx, tz) covers x in origin.x + [tx, tx + 1) * tileWorldSize.
struct NavTileGrid {
    glm::vec3 origin{0.0f};  // minimum corner of the geometry bounds
    glm::vec3 extent{0.0f};  // maximum corner
    int tilesX = 0;
    int tilesZ = 0;
    float tileWorldSize = 0.0f;

    bool operator==(const NavTileGrid&) const = default;
};

/// Tile layers are kept uncompressed: memory is cheap next to the time compression would cost on
/// every obstacle change.
struct NavPassThroughCompressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

/// Voxelises level geometry tile by tile into the layers the tile cache rebuilds meshes from.
/// Ground triangles are rasterised first and boxes after, so a box's top stays unwalkable.
class NavTileBuilder {
public:
    /// One layer of a tile, allocated with dtAlloc; the tile cache takes ownership.
    struct Layer {
        unsigned char* data = nullptr;
        int size = 0;
    };

    /// Floors one tile column may stack; more are dropped.
    static constexpr int kMaxLayersPerTile = 32;

    NavTileBuilder(const NavGeometry& geometry, const NavBuildSettings& settings, const NavTileGrid& grid,
                   dtTileCacheCompressor& compressor);

    /// Builds the layers of tile (tx, tz); empty when the tile holds no walkable ground.
    std::vector<Layer> BuildTile(int tx, int tz);
    /// Builds every tile of the grid on up to `threads` threads; entry tz * tilesX + tx holds tile
    /// (tx, tz). Build trouble is logged afterwards, in tile order, so the log does not depend on timing.
    std::vector<std::vector<Layer>> BuildAllTiles(int threads);

    /// The grid for `geometry`; false when the geometry is empty.
    static bool MakeGrid(const NavGeometry& geometry, const NavBuildSettings& settings, NavTileGrid& outGrid);
    /// Cells around a tile that are voxelised too, so erosion at tile edges matches its neighbours.
    static int BorderCells(const NavBuildSettings& settings);

private:
    /// BuildTile, with its log lines kept in `log` instead of written.
    std::vector<Layer> BuildTileQuietly(int tx, int tz, std::vector<std::string>& log) const;
    void BucketGeometry();
    int TileIndex(int tx, int tz) const { return tz * grid.tilesX + tx; }

    const NavGeometry& geometry;
    const NavBuildSettings& settings;
    NavTileGrid grid;
    dtTileCacheCompressor& compressor;
    std::vector<uint8_t> triangleAreas;                // Recast area per triangle after the slope test
    std::vector<std::vector<uint32_t>> tileTriangles;  // per tile: triangles overlapping it (with border)
    std::vector<std::vector<uint32_t>> tileBoxes;
};

}  // namespace korvex
